// A lesson window of lesson_phases:
// A text page introducing the iron-carbon diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormAllEKD : public lk::LessonWindow {
public:
    TFormAllEKD() : LessonWindow("TFormAllEKD", Lesson("Allgemeines zum Eisen-Kohlenstoff-Schaubild")) {}
};

} // namespace phases
