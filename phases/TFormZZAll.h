// A lesson window of lesson_phases:
// A text page on time-dependent changes of state.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZZAll : public lk::LessonWindow {
public:
    TFormZZAll()
        : LessonWindow("TFormZZAll", Lesson("Zeitabhängige Phasenänderungen / Grundlagen der Wärmebehandlung"))
    {
    }
};

} // namespace phases
