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

// The frame of a lesson window: the caption, the program's orange, the
// tool-window frame and a fixed size of 796 x 580 pixels, centred on the screen.
inline lk::Frame Lesson(std::string caption)
{
    return {std::move(caption), kProgramOrange, lk::Sizing::Centred, 796, 580};
}

// Colour of the temperature background of the schematic phase diagrams at a
// pixel row: yellow at the top (hot), through orange to red at row 325, then
// darkening to #A50000 at the concentration axis (row 370).
inline lk::Color TemperatureColour(int row)
{
    if (row <= 70)
        return lk::clYellow;
    if (row <= 325)
        return lk::rgb(255, 255 - (row - 70), 0);
    return lk::rgb(905 - 2 * row, 0, 0);
}

// The temperature background of a phase diagram: one line of width 1 per
// pixel row from row 20 to row 370, from x = 20 across to x = 480.
inline void PaintTemperatureBackground(lk::Canvas& c)
{
    c.Pen.Width = 1;
    for (int row = 20; row <= 370; ++row) {
        c.Pen.Color = TemperatureColour(row);
        lk::Line(c, 20, row, 480, row);
    }
}

} // namespace phases
