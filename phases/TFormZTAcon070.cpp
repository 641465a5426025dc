/*
 * Hooks creation so the form and its continuous-austenitising caption for 0.70 % carbon go to the
 * shared lesson-window setup.
 */
#include "TFormZTAcon070.h"

#include "lessonwindow.h"

namespace phases {

TFormZTAcon070::TFormZTAcon070() : lk::Form("TFormZTAcon070")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTAcon070::FormCreate() { SetUpLessonWindow(*this, "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl mit C =  0.70 % (schematisch) "); }

} // namespace phases
