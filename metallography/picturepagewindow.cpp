// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepagewindow.h"

#include <string>

namespace metallography {

// page_ copies the struct, but its spans only view the caller's line arrays, so those arrays must
// outlive the window.
PicturePageWindow::PicturePageWindow(const char* className, const PicturePage& page)
    : LessonWindow(className, Lesson(page.caption)), page_(page)
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void PicturePageWindow::FormCreate()
{
    // Centres the fixed 775-pixel sheet: a 1000-pixel-wide window leaves 225 pixels over, and half
    // of them go to the sheet's left.
    PaintBoxHaupt.SetBounds(lk::div(Width() - kSheetWidth, 2), 5, kSheetWidth, kSheetHeight);
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, false, lk::clBlack});

    // The pictures lie over the right part of the sheet.
    const int left = lk::div(Width(), 2) - 20;
    // The pictures are looked up under the window's class name, for example
    // "TFormLM45C1.ImageCr1".
    const std::string name = ClassName();
    ImageCr1.SetBounds(left, 10, kPictureWidth, kPictureHeight);
    ImageCr1.SetPicture(lk::LoadPicture("metallography", name + ".ImageCr1"));
    // The lower picture starts at 260, which is 9 pixels below the upper one's bottom edge (10 +
    // 241).
    ImageCr2.SetBounds(left, 260, kPictureWidth, kPictureHeight);
    ImageCr2.SetPicture(lk::LoadPicture("metallography", name + ".ImageCr2"));
}

void PicturePageWindow::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {clPage};
    c.Rectangle(0, 0, kSheetWidth, kSheetHeight);

    c.Font.Height = kFontHeight;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, page_.lines);
    // These lines keep their x as given, and only their y is multiplied by ScaleY.
    lk::Texts(c, page_.scaledLines, lk::Scaling{1.0, ScaleY});
}

} // namespace metallography
