#include "lessonwindow.h"

namespace mechanical {

void SetUpLessonWindow(lk::Form& form, const std::string& caption, int height)
{
    form.SetCaption(caption);
    form.SetColor(kProgramBlue);
    form.SizeCentred(796, height);
    form.SetBorder(lk::fbToolWindow); // fixes the size just set
}

} // namespace mechanical
