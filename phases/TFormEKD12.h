// A lesson window of lesson_phases:
// The cooling of a steel with 1.2 % carbon through the metastable iron-carbon diagram, with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormEKD12 : public lk::Form {
public:
    TFormEKD12();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
