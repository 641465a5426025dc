#include "TFormEKD06.h"

#include "lessonwindow.h"

namespace phases {

TFormEKD06::TFormEKD06() : lk::Form("TFormEKD06")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormEKD06::FormCreate() { SetUpLessonWindow(*this, "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%"); }

} // namespace phases
