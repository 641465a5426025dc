// A lesson window of lesson_phases:
// Cooling curves of pure metals and alloys recorded by thermal analysis and turned into the diagram of complete solubility.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormAbZuTyp1 : public lk::Form {
public:
    TFormAbZuTyp1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
