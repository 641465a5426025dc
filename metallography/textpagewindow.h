// SPDX-License-Identifier: GPL-3.0-or-later
// The text pages of lesson_metallography: lines of explanation written in bold
// black on a pale yellow sheet that fills the window's paint box. Each page is
// this design with its own caption, box and lines:
//
//     TFormREMEin::TFormREMEin() : TextPageWindow("TFormREMEin", {"Einleitung zur ...", {25, 20, 755, 480}, kLines}) {}
//
// The box's corner lies at fixed pixels, its size scales with the window. The
// lines keep their left edge in pixels on every screen while their tops and the
// font height (16 design units) scale with the window's vertical factor, so a
// larger screen spreads the lines of a page down a taller sheet.
#pragma once

#include "common.h"

#include <span>

namespace metallography {

// Where a page's paint box lies: its top-left corner in pixels, its size in
// design units.
struct PageBox {
    int left, top, width, height;
};

// One page: the window's caption, its box, and the lines at their left edge
// (pixels) and top (design units).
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
    static constexpr int kFontHeight = 16;

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();

    PageBox box_;
    std::span<const lk::PlacedText> lines_;
};

} // namespace metallography
