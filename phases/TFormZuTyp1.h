// A lesson window of lesson_phases:
// The diagram of complete solubility with a cooling alloy, its crystal pictures and the lever rule.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormZuTyp1 : public lk::Form {
public:
    TFormZuTyp1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
