/*
 * Hooks creation so the form and its continuous-austenitising caption for 0.45 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTAcon045.h"

#include "lessonwindow.h"

namespace phases {

TFormZTAcon045::TFormZTAcon045() : lk::Form("TFormZTAcon045")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTAcon045::FormCreate() { SetUpLessonWindow(*this, "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % (schematisch) "); }

} // namespace phases
