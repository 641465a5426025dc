// Lesson window "Dauerbruch: Austenitischer Chrom-Nickel Stahl":
// A photograph of a fatigue fracture surface.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauerbild : public lk::LessonWindow {
public:
    TFormDauerbild() : LessonWindow("TFormDauerbild", Lesson("Dauerbruch: Austenitischer Chrom-Nickel Stahl")) {}
};

} // namespace mechanical
