// Lesson window "Einleitung zur Rasterelektronenmikroskopie": a text page introducing scanning
// electron microscopy. So far the window itself: caption, colour, size, menu and status bar; the
// lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMEin : public lk::LessonWindow {
public:
    TFormREMEin() : LessonWindow("TFormREMEin", Lesson("Einleitung zur Rasterelektronenmikroskopie")) {}
};

} // namespace metallography
