// Lesson window "Härtemessung nach Vickers (DIN 50133)":
// A Vickers pyramid pressed into a specimen, the square impression with its diagonals and the hardness
// formula.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormVickers : public lk::Form {
public:
    TFormVickers();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
