#include "TFormZuTyp3.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp3::TFormZuTyp3() : lk::Form("TFormZuTyp3")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp3::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / eutektisches System (schematisch)"); }

} // namespace phases
