/*
 * On creation the form and its continuous-transformation caption for 0.70 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTUCon07.h"

#include "lessonwindow.h"

namespace phases {

TFormZTUCon07::TFormZTUCon07() : lk::Form("TFormZTUCon07")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTUCon07::FormCreate() { SetUpLessonWindow(*this, "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.70 % (schematisch) "); }

} // namespace phases
