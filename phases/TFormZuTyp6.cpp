/*
 * Sets up the solid-state transformation lesson window: OnCreate runs FormCreate, which passes the
 * caption to SetUpLessonWindow.
 */
#include "TFormZuTyp6.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp6::TFormZuTyp6() : lk::Form("TFormZuTyp6")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp6::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild mit Umwandlungen im festen Zustand (schematisch)"); }

} // namespace phases
