// Lesson window "Einleitung zur Makroskopie": a text page introducing the macroscopic examination of
// specimens and fracture surfaces. So far the window itself: caption, colour, size, menu and status
// bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormMakroEin : public lk::LessonWindow {
public:
    TFormMakroEin() : LessonWindow("TFormMakroEin", Lesson("Einleitung zur Makroskopie")) {}
};

} // namespace metallography
