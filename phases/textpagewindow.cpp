// SPDX-License-Identifier: GPL-3.0-or-later
#include "textpagewindow.h"

#include <utility>

namespace phases {

// The page gets the pale yellow, the sheet font's height and both line lists. The sheet is kept
// for its size, its font and its red lines.
TextPageWindow::TextPageWindow(const char* className, std::string caption, std::span<const lk::PlacedText> black,
                               std::span<const lk::PlacedText> blue, PageSheet sheet)
    : LessonWindow(className, Lesson(std::move(caption))),
      page_{kPaleYellow, sheet.Font.Height, black, blue},
      sheet_(sheet)
{
    OnPaint = [this] { FormPaint(); };
    PaintBoxText.OnPaint = [this] { PaintBoxTextPaint(); };
}

void TextPageWindow::FormCreate() { PaintBoxText.SetFont(sheet_.Font); }

void TextPageWindow::PaintBoxTextPaint()
{
    lk::PaintTextPage(PaintBoxText, page_);
    // Red lines are optional. An empty span skips the colour change and leaves the canvas as
    // PaintTextPage left it.
    if (!sheet_.Red.empty()) {
        PaintBoxText.Canvas.Font.Color = lk::clRed;
        lk::Texts(PaintBoxText.Canvas, sheet_.Red);
    }
}

// The sheet is placed at every paint, from the window's size.
void TextPageWindow::FormPaint()
{
    SetAutoScroll(false);
    // The sheet is centred across the window and sits 25 pixels above the vertical middle. For
    // example, a 770 x 460 sheet in a 796 x 580 window goes to (26 div 2, 70 div 2) = (13, 35).
    PaintBoxText.SetBounds(lk::div(Width() - sheet_.Width, 2), lk::div(Height() - sheet_.Height - 50, 2), sheet_.Width,
                           sheet_.Height);
}

} // namespace phases
