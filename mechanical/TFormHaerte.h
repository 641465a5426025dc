// Lesson window "Härteprüfmaschine (schematisch)":
// The introduction to hardness testing: an explanation beside a schematic hardness testing machine.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormHaerte : public lk::LessonWindow {
public:
    TFormHaerte() : LessonWindow("TFormHaerte", Lesson("Härteprüfmaschine (schematisch)")) {}
};

} // namespace mechanical
