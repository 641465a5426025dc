// Lesson window "Wechselbiegemaschine (schematisch)":
// An alternating bending fatigue machine driven by a double eccentric.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauerWBM : public lk::LessonWindow {
public:
    TFormDauerWBM() : LessonWindow("TFormDauerWBM", Lesson("Wechselbiegemaschine (schematisch)")) {}
};

} // namespace mechanical
