// SPDX-License-Identifier: GPL-3.0-or-later
#include "textpagewindow.h"

namespace metallography {

TextPageWindow::TextPageWindow(const char* className, const Page& page)
    : LessonWindow(className, Lesson(page.caption)), box_(page.box), lines_(page.lines)
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TextPageWindow::FormCreate()
{
    PaintBoxHaupt.SetBounds(box_.left, box_.top, sx(box_.width), sy(box_.height));
    // The paint handler sets the height to the scaled one; face and weight stay.
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
}

void TextPageWindow::PaintBoxHauptPaint()
{
    // Left edges stay in pixels; tops and the font height scale vertically.
    lk::PaintTextPage(PaintBoxHaupt, {clPage, kFontHeight, lines_}, lk::Scaling{1.0, ScaleY});
}

} // namespace metallography
