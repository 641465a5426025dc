// Lesson window "Bereiche der Dauerschwingbeanspruchung":
// A typed stress amplitude and mean stress traced as a sinusoidal stress over time, and the loading
// range they make.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauer1 : public lk::Form {
public:
    TFormDauer1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
