/*
 * Shared helpers of the lesson windows: setting up a window's caption, program orange and centred
 * fixed size, writing each placed text in list order, and drawing one line segment.
 */
#include "lessonwindow.h"

namespace phases {

void SetUpLessonWindow(lk::Form& form, const std::string& caption)
{
    form.SetCaption(caption);
    form.SetColor(kProgramOrange);
    form.SizeCentred(796, 580);
    form.SetBorder(lk::fbToolWindow); // fixes the size just set
}

void DrawTexts(lk::Canvas& c, std::span<const TextAt> texts)
{
    for (const TextAt& t : texts)
        c.TextOut(t.x, t.y, t.text);
}

void DrawLine(lk::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace phases
