// SPDX-License-Identifier: GPL-3.0-or-later
// The picture pages of lesson_metallography: two photographs or micrographs of
// 393 x 241 pixels one above the other on the right, and the lines of their
// caption on a pale yellow sheet to the left. The sheet, the pictures and the
// lines keep their pixel sizes on every screen; the sheet is centred in the
// window and the pictures stand left of the window's middle by 20 pixels.
// Each page is this design with its own caption, lines and pictures
// ("<class>.ImageCr1" above, "<class>.ImageCr2" below):
//
//     TFormLM45C1::TFormLM45C1() : PicturePageWindow("TFormLM45C1", {"Unlegierter ...", kLines}) {}
#pragma once

#include "common.h"

#include <span>

namespace metallography {

// One page: the window's caption and its lines in pixels; a few pages also
// have lines whose top is in design units (scaled vertically).
struct PicturePage {
    const char* caption;
    std::span<const lk::PlacedText> lines;
    std::span<const lk::PlacedText> scaledLines = {};
};

class PicturePageWindow : public lk::LessonWindow {
public:
    PicturePageWindow(const char* className, const PicturePage& page);

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Image ImageCr1{this, "ImageCr1"};
    lk::Image ImageCr2{this, "ImageCr2"};

    // The sheet and the pictures, in pixels.
    static constexpr int kSheetWidth = 775, kSheetHeight = 500;
    static constexpr int kPictureWidth = 393, kPictureHeight = 241;
    static constexpr int kFontHeight = 18;

    const PicturePage& Page() const { return page_; }

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();

    PicturePage page_;
};

} // namespace metallography
