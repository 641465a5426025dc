// A lesson window of lesson_phases:
// The metastable and the stable iron-carbon diagram, singly or together.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormEKDGesamt : public lk::LessonWindow {
public:
    TFormEKDGesamt()
        : LessonWindow("TFormEKDGesamt", Lesson("Eisen-Kohlenstoff-Schaubild: metastabiler (stabiler) Zustand)"))
    {
    }
};

} // namespace phases
