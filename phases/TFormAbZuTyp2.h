// A lesson window of lesson_phases:
// Cooling curves recorded by thermal analysis and turned into the eutectic diagram of insoluble components.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormAbZuTyp2 : public lk::Form {
public:
    TFormAbZuTyp2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace phases
