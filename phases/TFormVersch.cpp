/*
 * On creation the form and the C 45 caption go to the lesson-window setup.
 */
#include "TFormVersch.h"

#include "lessonwindow.h"

namespace phases {

TFormVersch::TFormVersch() : lk::Form("TFormVersch")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormVersch::FormCreate() { SetUpLessonWindow(*this, "Vergütungsschaubild eines C 45"); }

} // namespace phases
