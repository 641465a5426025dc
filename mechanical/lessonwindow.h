// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson windows of lesson_mechanical share: a fixed-size tool
// window in the program's blue, centred on the screen, that draws in plain
// pixels (no scaling with the screen).
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>
#include <utility>

namespace mechanical {

// The program's main colour: start, overview, info and every lesson window.
constexpr lk::Color kProgramBlue = lk::hex(0x0055FF);
// The cyan margin around a lesson's drawing field.
constexpr lk::Color kBoxMargin = lk::hex(0x38FFFE);
// The pale yellow of the overview's table and of the explanation beside a drawing.
constexpr lk::Color kPaleYellow = lk::hex(0xFFFF80);

// The frame of a lesson window: the caption, the program's blue, the
// tool-window frame and a fixed size of 796 x `height` pixels, centred on the screen.
inline lk::Frame Lesson(std::string caption, int height = 580)
{
    return {std::move(caption), kProgramBlue, lk::Sizing::Centred, 796, height};
}

} // namespace mechanical
