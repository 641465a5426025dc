// A lesson window of lesson_phases:
// The tempering diagram of a C 45 drawn line by line.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormVersch : public lk::LessonWindow {
public:
    TFormVersch() : LessonWindow("TFormVersch", Lesson("Vergütungsschaubild eines C 45")) {}
};

} // namespace phases
