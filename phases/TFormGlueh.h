// A lesson window of lesson_phases:
// The temperature ranges of the annealing processes in the iron-carbon diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormGlueh : public lk::Form {
public:
    TFormGlueh();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
