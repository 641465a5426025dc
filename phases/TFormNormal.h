// A lesson window of lesson_phases:
// The process of normalising with pictures of the structure.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormNormal : public lk::LessonWindow {
public:
    TFormNormal() : LessonWindow("TFormNormal", Lesson("Schematische Prozessführung beim Normalglühen")) {}
};

} // namespace phases
