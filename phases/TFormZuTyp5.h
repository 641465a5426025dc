// A lesson window of lesson_phases:
// A static diagram with an intermediate phase.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZuTyp5 : public lk::LessonWindow {
public:
    TFormZuTyp5()
        : LessonWindow("TFormZuTyp5", Lesson("Zustandsschaubild vollkommener Unlöslichkeit im festen Zustand mit "
                                             "intermediären Phasen (schematisch)"))
    {
    }
};

} // namespace phases
