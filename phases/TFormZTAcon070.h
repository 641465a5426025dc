// A lesson window of lesson_phases:
// The continuous austenitising diagram of a steel with 0.70 % carbon, with heating curves.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormZTAcon070 : public lk::Form {
public:
    TFormZTAcon070();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
