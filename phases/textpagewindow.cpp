#include "textpagewindow.h"

#include <utility>

namespace phases {

TextPageWindow::TextPageWindow(const char* className, std::string caption, std::span<const lk::PlacedText> black,
                               std::span<const lk::PlacedText> blue)
    : LessonWindow(className, Lesson(std::move(caption))), page_{kPaleYellow, kPageFont.Height, black, blue}
{
    OnPaint = [this] { FormPaint(); };
    PaintBoxText.OnPaint = [this] { lk::PaintTextPage(PaintBoxText, page_); };
}

void TextPageWindow::FormCreate() { PaintBoxText.SetFont(kPageFont); }

// The sheet is placed at every paint, from the window's size.
void TextPageWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxText.SetBounds(lk::div(Width() - 770, 2), lk::div(Height() - 460 - 50, 2), 770, 460);
}

} // namespace phases
