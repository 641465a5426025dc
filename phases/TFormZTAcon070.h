// A lesson window of lesson_phases:
// The continuous austenitising diagram of a steel with 0.70 % carbon, with heating curves.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZTAcon070 : public lk::LessonWindow {
public:
    TFormZTAcon070()
        : LessonWindow("TFormZTAcon070", Lesson("Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild für "
                                                "einen unlegierten Stahl mit C =  0.70 % (schematisch) "))
    {
    }
};

} // namespace phases
