// A lesson window of lesson_phases:
// The steel corner of the metastable diagram with the unit cells of austenite and ferrite and a pearlite picture.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormEKDmetastabil : public lk::LessonWindow {
public:
    TFormEKDmetastabil()
        : LessonWindow("TFormEKDmetastabil", Lesson("Eisen-Kohlenstoff-Schaubild: metastabiler Zustand  (Austenit, "
                                                    "Ferrit und Perlit)"))
    {
    }
};

} // namespace phases
