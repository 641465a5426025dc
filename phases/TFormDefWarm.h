// A lesson window of lesson_phases:
// A text page defining heat treatment.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormDefWarm : public lk::LessonWindow {
public:
    TFormDefWarm() : LessonWindow("TFormDefWarm", Lesson("Wärmebehandlung")) {}
};

} // namespace phases
