/*
 * Bare lesson window: the create event gives SetUpLessonWindow this window and its heading.
 */
#include "TFormDefWarm.h"

#include "lessonwindow.h"

namespace phases {

TFormDefWarm::TFormDefWarm() : lk::Form("TFormDefWarm")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDefWarm::FormCreate() { SetUpLessonWindow(*this, "Wärmebehandlung"); }

} // namespace phases
