// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe":
// Stress-strain curves of an unalloyed and a high-alloy austenitic steel, with definitions of the
// characteristic values.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormZug : public lk::Form {
public:
    TFormZug();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
