// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe":
// Stress-strain curves of an unalloyed and a high-alloy austenitic steel, with definitions of the
// characteristic values.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormZug : public lk::LessonWindow {
public:
    TFormZug()
        : LessonWindow("TFormZug", Lesson("Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe"))
    {
    }
};

} // namespace mechanical
