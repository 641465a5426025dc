// Lesson window "Rasterelektronenmikroskopie: Sekundärelektronendetektor": a text page on the
// secondary electron detector. So far the window itself: caption, colour, size, menu and status bar;
// the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMSEEin : public lk::LessonWindow {
public:
    TFormREMSEEin()
        : LessonWindow("TFormREMSEEin", Lesson("Rasterelektronenmikroskopie: Sekundärelektronendetektor"))
    {
    }
};

} // namespace metallography
