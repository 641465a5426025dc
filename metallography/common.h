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

} // namespace metallography
