/*
 * Hooks creation so the form and its continuous-transformation caption for 0.45 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTUCon045.h"

#include "lessonwindow.h"

namespace phases {

TFormZTUCon045::TFormZTUCon045() : lk::Form("TFormZTUCon045")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTUCon045::FormCreate() { SetUpLessonWindow(*this, "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % (schematisch) "); }

} // namespace phases
