/*
 * Hooks creation so the form and its isothermal-austenitising caption for 0.45 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTAiso045.h"

#include "lessonwindow.h"

namespace phases {

TFormZTAiso045::TFormZTAiso045() : lk::Form("TFormZTAiso045")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTAiso045::FormCreate() { SetUpLessonWindow(*this, "Isothermes Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % (schematisch) "); }

} // namespace phases
