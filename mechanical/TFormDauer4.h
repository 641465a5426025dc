// Lesson window "Wöhlerkurve: Einfluss von Eigenspannungen":
// Woehler curves without, with tensile and with compressive residual stresses.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauer4 : public lk::Form {
public:
    TFormDauer4();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
