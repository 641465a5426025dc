// Lesson window "Wechselbiegemaschine (schematisch)":
// An alternating bending fatigue machine driven by a double eccentric.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauerWBM : public lk::Form {
public:
    TFormDauerWBM();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
