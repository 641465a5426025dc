// SPDX-License-Identifier: GPL-3.0-or-later
// The text pages of lesson_phases: a lesson window showing one page of prose
// (lk::TextPage) on a pale-yellow sheet, by default 770 x 460 pixels in bold
// 14-pixel helvetica, centred in the window a little above its middle. A page
// is its caption, its lines and, where it differs, its sheet; the windows of
// this design only hold their data.
#pragma once

#include "lessonwindow.h"

#include <span>
#include <string>

namespace phases {

// The font of every page: bold helvetica, black, 14 pixels.
inline const lk::Font kPageFont{"helvetica", 14, true, lk::clBlack};

// The sheet of a page: its size (placed centred across the window, its top
// (window height - height - 50) div 2), the font its lines are written in, and
// red lines written last, over the blue ones.
struct PageSheet {
    int Width = 770;
    int Height = 460;
    lk::Font Font = kPageFont;
    std::span<const lk::PlacedText> Red = {};
};

class TextPageWindow : public lk::LessonWindow {
public:
    // The page: black prose first, then the blue lines written over it.
    TextPageWindow(const char* className, std::string caption, std::span<const lk::PlacedText> black,
                   std::span<const lk::PlacedText> blue, PageSheet sheet = {});

    lk::PaintBox PaintBoxText{this, "PaintBoxText"};

    const lk::TextPage& Page() const { return page_; }
    const PageSheet& Sheet() const { return sheet_; }

protected:
    void FormCreate() override;

private:
    void FormPaint();

    void PaintBoxTextPaint();

    lk::TextPage page_;
    PageSheet sheet_;
};

} // namespace phases
