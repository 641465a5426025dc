// A lesson window of lesson_phases:
// The process of hardening with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormHaerten : public lk::LessonWindow {
public:
    TFormHaerten() : LessonWindow("TFormHaerten", Lesson("Schematische Prozessführung beim Härten")) {}
};

} // namespace phases
