// A lesson window of lesson_phases:
// The steel corner of the metastable diagram with the unit cells of austenite and ferrite and a pearlite picture.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormEKDmetastabil : public lk::Form {
public:
    TFormEKDmetastabil();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
