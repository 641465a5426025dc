// Lesson window "Lichtmikroskopie: Grenzen der Lichtmikroskopie": a text page on the limits of light
// microscopy. So far the window itself: caption, colour, size, menu and status bar; the lesson content
// is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormLMEin2 : public lk::LessonWindow {
public:
    TFormLMEin2() : LessonWindow("TFormLMEin2", Lesson("Lichtmikroskopie: Grenzen der Lichtmikroskopie")) {}
};

} // namespace metallography
