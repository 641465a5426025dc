#include "textpage.h"

namespace ndt {

void PaintTextPage(const lk::Form& form, lk::PaintBox& box, int left, std::span<const TextLine> lines)
{
    lk::Canvas& c = box.Canvas;

    // The sheet: the whole box in pale green, outlined by the default black pen.
    c.Brush.Style = lk::bsSolid;
    c.Brush.Color = lk::hex(0xC1FFC1);
    c.Rectangle(0, 0, box.Width(), box.Height());

    // The explanation, one text out per line (the face is the box's own).
    c.Font.Color = lk::clBlack;
    c.Font.Height = form.sy(18);
    for (const TextLine& line : lines)
        c.TextOut(form.sx(left), form.sy(line.top), line.text);
}

} // namespace ndt
