// A lesson window of lesson_phases:
// Austenitising and continuous cooling of a steel with 0.45 % carbon in one combined diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZTAZTU045 : public lk::LessonWindow {
public:
    TFormZTAZTU045()
        : LessonWindow("TFormZTAZTU045", Lesson(" ZTA/ZTU-Schaubild für einen unlegierten Stahl mit C =  0.45 % "
                                                "(schematisch) "))
    {
    }
};

} // namespace phases
