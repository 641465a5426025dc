// A lesson window of lesson_phases:
// The cooling of a steel with 0.6 % carbon through the metastable iron-carbon diagram, with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormEKD06 : public lk::Form {
public:
    TFormEKD06();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
