#include "textpage.h"

namespace phases {

void PaintTextPage(lk::PaintBox& box, std::span<const PageLine> black, std::span<const PageLine> blue)
{
    lk::Canvas& c = box.Canvas;
    // The sheet, with the default 1-pixel black pen as its frame.
    c.Brush.Color = lk::hex(0xFFFF7F);
    c.Brush.Style = lk::bsSolid;
    c.Rectangle(0, 0, box.Width(), box.Height());

    c.Font.Height = 14;
    c.Font.Color = lk::clBlack;
    DrawTexts(c, black);
    c.Font.Color = lk::clBlue;
    DrawTexts(c, blue);
}

} // namespace phases
