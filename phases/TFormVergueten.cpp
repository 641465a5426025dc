/*
 * On creation the form and its tempering caption go to the shared lesson-window setup.
 */
#include "TFormVergueten.h"

#include "lessonwindow.h"

namespace phases {

TFormVergueten::TFormVergueten() : lk::Form("TFormVergueten")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormVergueten::FormCreate() { SetUpLessonWindow(*this, "Schematische Prozessführung beim Vergüten"); }

} // namespace phases
