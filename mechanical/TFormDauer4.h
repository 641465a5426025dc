// Lesson window "Wöhlerkurve: Einfluss von Eigenspannungen":
// Woehler curves without, with tensile and with compressive residual stresses.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauer4 : public lk::LessonWindow {
public:
    TFormDauer4() : LessonWindow("TFormDauer4", Lesson("Wöhlerkurve: Einfluss von Eigenspannungen")) {}
};

} // namespace mechanical
