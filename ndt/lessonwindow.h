// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson windows of lesson_ndt share: a tool window filling the
// screen up to 1024 x 768 pixels, drawn in 800 x 600 design units scaled with
// the window's factors (sx(), sy()), and the program's greens.
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>
#include <utility>

namespace ndt {

// The program's green: the text pages, the wavelength chart, the plate scan,
// the start window's title panel and the info window.
constexpr lk::Color kLessonGreen = lk::hex(0x00AA00);
// The lighter green behind the animated scenes (pulse echo, radiography).
constexpr lk::Color kAnimationGreen = lk::hex(0xAAFF7F);
// The pale green of the sheets and panels that text is written on.
constexpr lk::Color kSheetGreen = lk::hex(0xC1FFC1);

// The frame of a lesson window: the caption, its colour, the screen up to
// 1024 x 768 pixels, and the tool-window frame.
inline lk::Frame Lesson(std::string caption, lk::Color colour = kLessonGreen)
{
    return {std::move(caption), colour, lk::Sizing::CappedFullScreen};
}

} // namespace ndt
