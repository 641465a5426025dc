/*
 * Bare lesson window: the create event passes this window and its 1.2 % heading to
 * SetUpLessonWindow.
 */
#include "TFormEKD12.h"

#include "lessonwindow.h"

namespace phases {

TFormEKD12::TFormEKD12() : lk::Form("TFormEKD12")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormEKD12::FormCreate() { SetUpLessonWindow(*this, "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 1.2 Gew.%"); }

} // namespace phases
