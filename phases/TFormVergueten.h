// A lesson window of lesson_phases:
// The process of quenching and tempering with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormVergueten : public lk::LessonWindow {
public:
    TFormVergueten() : LessonWindow("TFormVergueten", Lesson("Schematische Prozessführung beim Vergüten")) {}
};

} // namespace phases
