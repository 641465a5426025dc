// The introductory text pages of lesson_ndt: explanation lines written on a
// pale green sheet that fills the page's paint box.
#pragma once

#include "lessonkit/lessonkit.h"

#include <span>

namespace ndt {

// One line of an explanation: the top of the line in design units and its text.
struct TextLine {
    int top;
    const char* text;
};

// The font every text page stores with its paint box; the paint handler sets
// its height to sy(18).
inline const lk::Font kTextPageFont{"MS Sans Serif", 18, false, lk::clBlack};

// Paints a text page on `box`: the whole box filled in #C1FFC1 with a black
// outline, then every line in black at design x `left` and its design top,
// the font 18 design units high (scaled with the window's vertical factor).
void PaintTextPage(const lk::Form& form, lk::PaintBox& box, int left, std::span<const TextLine> lines);

} // namespace ndt
