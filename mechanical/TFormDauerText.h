// Lesson window "Dauerschwingversuch":
// A page of introductory text on fatigue testing.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauerText : public lk::LessonWindow {
public:
    TFormDauerText() : LessonWindow("TFormDauerText", Lesson("Dauerschwingversuch")) {}
};

} // namespace mechanical
