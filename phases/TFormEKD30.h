// A lesson window of lesson_phases:
// The cooling of a cast iron with 3.0 % carbon through the metastable iron-carbon diagram, with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormEKD30 : public lk::LessonWindow {
public:
    TFormEKD30()
        : LessonWindow("TFormEKD30", Lesson("Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 3.0 Gew.%"))
    {
    }
};

} // namespace phases
