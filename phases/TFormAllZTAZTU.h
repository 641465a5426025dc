// A lesson window of lesson_phases:
// A text page on time-temperature austenitising and transformation diagrams.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormAllZTAZTU : public lk::LessonWindow {
public:
    TFormAllZTAZTU() : LessonWindow("TFormAllZTAZTU", Lesson("Allgemeines zu ZTA und ZTU-Schaubilder")) {}
};

} // namespace phases
