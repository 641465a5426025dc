// Lesson window "Lichtmikroskopie: Möglichkeiten und Probenpräparation": a text page on what light
// microscopy shows and how specimens are prepared for it. So far the window itself: caption, colour,
// size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormLMEin : public lk::LessonWindow {
public:
    TFormLMEin() : LessonWindow("TFormLMEin", Lesson("Lichtmikroskopie: Möglichkeiten und Probenpräparation")) {}
};

} // namespace metallography
