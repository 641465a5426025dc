// A lesson window of lesson_phases:
// The isothermal transformation diagram of a steel with 0.45 % carbon and four isotherms.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZTUi045 : public lk::LessonWindow {
public:
    TFormZTUi045()
        : LessonWindow("TFormZTUi045", Lesson("Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten "
                                              "Stahl mit C =  0.45 % (schematisch) "))
    {
    }
};

} // namespace phases
