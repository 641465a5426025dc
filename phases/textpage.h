// The text pages of lesson_phases: a pale-yellow sheet with a thin black
// frame on the orange window, black prose written line by line and blue lines
// written over it, so that a blue line starting where a black one starts
// highlights that sentence's opening words.
#pragma once

#include "lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace phases {

// One line of a page, placed by its top-left corner in the paint box.
using PageLine = TextAt;

// The font of every page: bold helvetica, black, 14 pixels.
inline const lk::Font kPageFont{"helvetica", 14, true, lk::clBlack};

// Draws the sheet over the whole box, then the black lines, then the blue ones.
void PaintTextPage(lk::PaintBox& box, std::span<const PageLine> black, std::span<const PageLine> blue);

} // namespace phases
