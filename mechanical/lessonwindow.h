// What the lesson windows of lesson_mechanical share: a fixed-size tool
// window in the program's blue, centred on the screen, that draws in plain
// pixels (no scaling with the screen).
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>

namespace mechanical {

// The program's main colour: start, overview, info and every lesson window.
constexpr lk::Color kProgramBlue = lk::hex(0x0055FF);

// Gives a lesson window its caption, the program's blue, the tool-window frame
// and its fixed size of 796 x `height` pixels, centred on the screen.
void SetUpLessonWindow(lk::Form& form, const std::string& caption, int height = 580);

} // namespace mechanical
