// Lesson window "Härteprüfmaschine (schematisch)":
// The introduction to hardness testing: an explanation beside a schematic hardness testing machine.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormHaerte : public lk::Form {
public:
    TFormHaerte();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
