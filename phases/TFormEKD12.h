// A lesson window of lesson_phases:
// The cooling of a steel with 1.2 % carbon through the metastable iron-carbon diagram, with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormEKD12 : public lk::LessonWindow {
public:
    TFormEKD12()
        : LessonWindow("TFormEKD12", Lesson("Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 1.2 Gew.%"))
    {
    }
};

} // namespace phases
