/*
 * On creation the form and its hardening caption go to the shared lesson-window setup.
 */
#include "TFormHaerten.h"

#include "lessonwindow.h"

namespace phases {

TFormHaerten::TFormHaerten() : lk::Form("TFormHaerten")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormHaerten::FormCreate() { SetUpLessonWindow(*this, "Schematische Prozessführung beim Härten"); }

} // namespace phases
