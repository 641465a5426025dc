// Lesson window "Wöhlerkurve: Einfluss des Kristallgitters ":
// Woehler curves of a body-centred cubic and an austenitic steel in a logarithmic Woehler diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauer2 : public lk::LessonWindow {
public:
    TFormDauer2() : LessonWindow("TFormDauer2", Lesson("Wöhlerkurve: Einfluss des Kristallgitters ")) {}
};

} // namespace mechanical
