// Lesson window "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop": a text page on
// macroscopic examination and on taking pictures with a stereo microscope. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormMakroAuf : public lk::LessonWindow {
public:
    TFormMakroAuf()
        : LessonWindow("TFormMakroAuf", Lesson("Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop"))
    {
    }
};

} // namespace metallography
