// Lesson window "Wöhlerkurve: Einfluss des Umgebungsmedium":
// Woehler curves of an initial state and under corrosion fatigue.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauer3 : public lk::Form {
public:
    TFormDauer3();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
