// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe":
// A tensile testing machine in section, stretching a specimen until it breaks.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormZUgMa : public lk::LessonWindow {
public:
    TFormZUgMa()
        : LessonWindow("TFormZUgMa", Lesson("Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe"))
    {
    }
};

} // namespace mechanical
