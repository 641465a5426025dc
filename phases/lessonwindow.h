// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson windows of lesson_phases share: a fixed-size tool window in
// the program's orange, 796 x 580 pixels centred on the screen, drawn in plain
// pixels (no scaling with the screen).
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>
#include <utility>

namespace phases {

// The program's main colour: every lesson window and the start window's panel.
constexpr lk::Color kProgramOrange = lk::hex(0xFF5100);

// The pale yellow of the text pages, the explanation memos and the frame
// around the phase diagrams.
constexpr lk::Color kPaleYellow = lk::hex(0xFFFF7F);
// The near-black of the diagrams' lines, frames and grids, and the gold of the
// time-temperature diagrams' frames.
constexpr lk::Color clNearBlack = lk::hex(0x010000);
constexpr lk::Color clFrameGold = lk::hex(0xFFD700);

// The frame of a lesson window: the caption, the program's orange, the
// tool-window frame and a fixed size of 796 x 580 pixels, centred on the screen.
inline lk::Frame Lesson(std::string caption)
{
    return {std::move(caption), kProgramOrange, lk::Sizing::Centred, 796, 580};
}

} // namespace phases
