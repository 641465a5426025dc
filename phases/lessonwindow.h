// What the lesson windows of lesson_phases share: a fixed-size tool window in
// the program's orange, 796 x 580 pixels centred on the screen, drawn in plain
// pixels (no scaling with the screen).
#pragma once

#include "lessonkit/lessonkit.h"

#include <span>
#include <string>
#include <utility>

namespace phases {

// The program's main colour: every lesson window and the start window's panel.
constexpr lk::Color kProgramOrange = lk::hex(0xFF5100);

// The frame of a lesson window: the caption, the program's orange, the
// tool-window frame and a fixed size of 796 x 580 pixels, centred on the screen.
inline lk::Frame Lesson(std::string caption)
{
    return {std::move(caption), kProgramOrange, lk::Sizing::Centred, 796, 580};
}

// Gives a lesson window its caption, the program's orange, the tool-window
// frame and its fixed size of 796 x 580 pixels, centred on the screen.
void SetUpLessonWindow(lk::Form& form, const std::string& caption);

// A text with its top-left corner at (x, y) in the pixels of the canvas it is
// drawn on; lessons keep their labels as tables of these.
struct TextAt {
    int x;
    int y;
    const char* text;
};

// Writes each text with the canvas's current font.
void DrawTexts(lk::Canvas& c, std::span<const TextAt> texts);

// A line from (x1, y1) to (x2, y2) with the canvas's pen (end point not
// drawn); the pen position ends at (x2, y2).
void DrawLine(lk::Canvas& c, int x1, int y1, int x2, int y2);

} // namespace phases
