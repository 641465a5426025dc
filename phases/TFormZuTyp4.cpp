/*
 * Sets up the peritectic lesson window: OnCreate runs FormCreate, which passes the caption to
 * SetUpLessonWindow.
 */
#include "TFormZuTyp4.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp4::TFormZuTyp4() : lk::Form("TFormZuTyp4")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp4::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / peritektisches System (schematisch)"); }

} // namespace phases
