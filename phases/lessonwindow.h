// What the lesson windows of lesson_phases share: a fixed-size tool window in
// the program's orange, 796 x 580 pixels centred on the screen, drawn in plain
// pixels (no scaling with the screen).
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>

namespace phases {

// The program's main colour: every lesson window and the start window's panel.
constexpr lk::Color kProgramOrange = lk::hex(0xFF5100);

// Gives a lesson window its caption, the program's orange, the tool-window
// frame and its fixed size of 796 x 580 pixels, centred on the screen.
void SetUpLessonWindow(lk::Form& form, const std::string& caption);

} // namespace phases
