// SPDX-License-Identifier: GPL-3.0-or-later
#include "textpage.h"

namespace lk {

void PaintTextPage(PaintBox& box, const TextPage& page, const Scaling& scaling)
{
    Canvas& c = box.Canvas;
    // The sheet, outlined by the pen the box starts its paint with.
    c.Brush = {page.Sheet};
    c.Rectangle(0, 0, box.Width(), box.Height());

    c.Font.Height = scaling.sy(page.FontHeight);
    c.Font.Color = clBlack;
    Texts(c, page.Black, scaling);
    c.Font.Color = clBlue;
    Texts(c, page.Blue, scaling);
}

} // namespace lk
