// A lesson window of lesson_phases:
// The temperature ranges of the annealing processes in the iron-carbon diagram.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormGlueh : public lk::LessonWindow {
public:
    TFormGlueh()
        : LessonWindow("TFormGlueh", Lesson("Schematische Darstellung der Temperaturführung verschiedenen "
                                            "Glühverfahren im Eisen-Kohlenstoff-Schaubild (EKS)"))
    {
    }
};

} // namespace phases
