// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe":
// A tensile testing machine in section, stretching a specimen until it breaks.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormZUgMa : public lk::Form {
public:
    TFormZUgMa();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
