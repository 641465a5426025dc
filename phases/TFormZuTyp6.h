// A lesson window of lesson_phases:
// A static diagram with a transformation in the solid state.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZuTyp6 : public lk::LessonWindow {
public:
    TFormZuTyp6()
        : LessonWindow("TFormZuTyp6", Lesson("Zustandsschaubild mit Umwandlungen im festen Zustand (schematisch)"))
    {
    }
};

} // namespace phases
