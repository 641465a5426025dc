/*
 * Lesson window of the 0.70 % carbon diagram, set up when it is created.
 */
#include "TFormZTUi07.h"

#include "lessonwindow.h"

namespace phases {

TFormZTUi07::TFormZTUi07() : lk::Form("TFormZTUi07")
{
    // The setup runs on the create event, not in the constructor.
    OnCreate = [this] { FormCreate(); };
}

void TFormZTUi07::FormCreate() { SetUpLessonWindow(*this, "Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.70 % (schematisch) "); }

} // namespace phases
