// A lesson window of lesson_phases:
// The isothermal transformation diagram of a steel with 0.70 % carbon and four isotherms.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZTUi07 : public lk::LessonWindow {
public:
    TFormZTUi07()
        : LessonWindow("TFormZTUi07", Lesson("Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten "
                                             "Stahl mit C =  0.70 % (schematisch) "))
    {
    }
};

} // namespace phases
