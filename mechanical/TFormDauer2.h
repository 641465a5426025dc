// Lesson window "Wöhlerkurve: Einfluss des Kristallgitters ":
// Woehler curves of a body-centred cubic and an austenitic steel in a logarithmic Woehler diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauer2 : public lk::Form {
public:
    TFormDauer2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
