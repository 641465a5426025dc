// SPDX-License-Identifier: GPL-3.0-or-later
// The introductory text pages of lesson_ndt: lines of explanation written in
// black on a pale green sheet that fills the window's paint box. Each page is
// this design with its own caption, box and lines:
//
//     TFormUSa::TFormUSa() : TextPageWindow("TFormUSa", {"Allgemeines zur ...", {...}, kLines}) {}
#pragma once

#include "lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace ndt {

// Where a page's paint box lies: its top-left corner, in design units or, for
// the pages laid out with a fixed corner, in pixels; its size in design units.
struct PageBox {
    int left, top, width, height;
    bool cornerInPixels = false;
};

// One page: the window's caption, its box, and the lines at their design
// left and top.
struct Page {
    const char* caption;
    PageBox box;
    std::span<const lk::PlacedText> lines;
};

class TextPageWindow : public lk::LessonWindow {
public:
    TextPageWindow(const char* className, const Page& page);

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

    // The font height of every page, in design units (scaled vertically).
    static constexpr int kFontHeight = 18;

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();

    PageBox box_;
    std::span<const lk::PlacedText> lines_;
};

} // namespace ndt
