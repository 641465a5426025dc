// Lesson window "Dauerbruch: Austenitischer Chrom-Nickel Stahl":
// A photograph of a fatigue fracture surface.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauerbild : public lk::Form {
public:
    TFormDauerbild();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
