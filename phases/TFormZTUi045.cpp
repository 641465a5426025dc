/*
 * On creation the form and its isothermal-transformation caption for 0.45 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTUi045.h"

#include "lessonwindow.h"

namespace phases {

TFormZTUi045::TFormZTUi045() : lk::Form("TFormZTUi045")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTUi045::FormCreate() { SetUpLessonWindow(*this, "Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % (schematisch) "); }

} // namespace phases
