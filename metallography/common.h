// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows of lesson_metallography share.
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>
#include <utility>

namespace metallography {

// The program's violet: start, overview and info windows and most lesson pages.
constexpr lk::Color clMetallo = lk::hex(0x5702E3);
// The golden yellow of the start window's title panel and the overview's table.
constexpr lk::Color clTableYellow = lk::hex(0xFFD200);
// The pale yellow of the pages on characteristic X-rays.
constexpr lk::Color clXRayPage = lk::hex(0xFFFF7F);

// The frame of a lesson window: the caption, its colour (the program's violet
// unless the page has its own), the tool-window frame and the screen up to
// 1024 x 768 pixels, with the factors to scale the 800 x 600 design units.
inline lk::Frame Lesson(std::string caption, lk::Color colour = clMetallo)
{
    return {std::move(caption), colour, lk::Sizing::CappedFullScreen};
}

// The pale yellow sheet of the text and picture pages.
constexpr lk::Color clPage = lk::hex(0xFFFF80);

// The colour ramp behind the electron-beam schemes: line i (0 to 255) of a
// fade from yellow (i = 1) over grey to blue (i = 255); line 0 is black.
inline lk::Color RampColour(int i) { return i == 0 ? lk::clBlack : lk::rgb(256 - i, 255 - i, i - 1); }

// Paints the ramp across `width` pixels: 256 lines of 4 pixels, one every 4
// pixels upwards from y = bottom, line 0 at the bottom. Lines above the top of
// the canvas are clipped away.
inline void PaintRamp(lk::Canvas& c, int width, int bottom)
{
    c.Pen.Width = 4;
    for (int i = 0; i <= 255; ++i) {
        c.Pen.Color = RampColour(i);
        lk::Line(c, 0, bottom - 4 * i, width, bottom - 4 * i);
    }
}

} // namespace metallography
