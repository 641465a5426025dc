// Lesson window "Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe":
// Impact energy against test temperature for a body-centred cubic and an austenitic steel, with
// fracture surfaces of the shelves.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormAvT : public lk::Form {
public:
    TFormAvT();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
