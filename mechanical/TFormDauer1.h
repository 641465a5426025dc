// Lesson window "Bereiche der Dauerschwingbeanspruchung":
// A typed stress amplitude and mean stress traced as a sinusoidal stress over time, and the loading
// range they make.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauer1 : public lk::LessonWindow {
public:
    TFormDauer1() : LessonWindow("TFormDauer1", Lesson("Bereiche der Dauerschwingbeanspruchung")) {}
};

} // namespace mechanical
