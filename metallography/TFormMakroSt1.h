// Lesson window "Korrosion an einem unlegierten Stahl": a picture page with two stereo-microscope
// photographs of a corroded unalloyed steel beside their caption text. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormMakroSt1 : public lk::LessonWindow {
public:
    TFormMakroSt1() : LessonWindow("TFormMakroSt1", Lesson("Korrosion an einem unlegierten Stahl")) {}
};

} // namespace metallography
