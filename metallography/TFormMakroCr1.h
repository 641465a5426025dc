// Lesson window "Belag auf einem ferritischen Chromstahl": a picture page with two stereo-microscope
// photographs of a deposit on a ferritic chromium steel beside their caption text. So far the window
// itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormMakroCr1 : public lk::LessonWindow {
public:
    TFormMakroCr1() : LessonWindow("TFormMakroCr1", Lesson("Belag auf einem ferritischen Chromstahl")) {}
};

} // namespace metallography
