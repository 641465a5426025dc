// Lesson window "Wöhlerkurve: Einfluss des Umgebungsmedium":
// Woehler curves of an initial state and under corrosion fatigue.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauer3 : public lk::LessonWindow {
public:
    TFormDauer3() : LessonWindow("TFormDauer3", Lesson("Wöhlerkurve: Einfluss des Umgebungsmedium")) {}
};

} // namespace mechanical
