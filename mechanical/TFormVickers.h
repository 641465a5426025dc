// Lesson window "Härtemessung nach Vickers (DIN 50133)":
// A Vickers pyramid pressed into a specimen, the square impression with its diagonals and the hardness
// formula.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormVickers : public lk::LessonWindow {
public:
    TFormVickers() : LessonWindow("TFormVickers", Lesson("Härtemessung nach Vickers (DIN 50133)")) {}
};

} // namespace mechanical
