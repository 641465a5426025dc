// Lesson window "Einfluss auf die Dauerfestigkeit":
// A tree of the factors that influence the fatigue strength.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauerEinfluss : public lk::LessonWindow {
public:
    TFormDauerEinfluss() : LessonWindow("TFormDauerEinfluss", Lesson("Einfluss auf die Dauerfestigkeit")) {}
};

} // namespace mechanical
