#include "lessonwindow.h"

namespace phases {

void SetUpLessonWindow(lk::Form& form, const std::string& caption)
{
    form.SetCaption(caption);
    form.SetColor(kProgramOrange);
    form.SizeCentred(796, 580);
    form.SetBorder(lk::fbToolWindow); // fixes the size just set
}

} // namespace phases
