// A lesson window of lesson_phases:
// The isothermal austenitising diagram of a steel with 0.45 % carbon.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZTAiso045 : public lk::LessonWindow {
public:
    TFormZTAiso045()
        : LessonWindow("TFormZTAiso045", Lesson("Isothermes Zeit-Temperatur-Austenitisierungs-Schaubild für einen "
                                                "unlegierten Stahl mit C =  0.45 % (schematisch) "))
    {
    }
};

} // namespace phases
