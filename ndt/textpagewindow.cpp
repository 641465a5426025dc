// SPDX-License-Identifier: GPL-3.0-or-later
#include "textpagewindow.h"

namespace ndt {

TextPageWindow::TextPageWindow(const char* className, const Page& page)
    : LessonWindow(className, Lesson(page.caption)), box_(page.box), lines_(page.lines)
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TextPageWindow::FormCreate()
{
    const int left = box_.cornerInPixels ? box_.left : sx(box_.left);
    const int top = box_.cornerInPixels ? box_.top : sy(box_.top);
    PaintBoxHaupt.SetBounds(left, top, sx(box_.width), sy(box_.height));
    // The paint handler sets the height to the scaled one; the face stays.
    PaintBoxHaupt.SetFont(lk::Font{"MS Sans Serif", kFontHeight, false, lk::clBlack});
}

void TextPageWindow::PaintBoxHauptPaint()
{
    lk::PaintTextPage(PaintBoxHaupt, {kSheetGreen, kFontHeight, lines_}, lk::ScalingOf(*this));
}

} // namespace ndt
