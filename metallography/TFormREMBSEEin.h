// Lesson window "Rasterelektronenmikroskopie: Rückstreuelektronendetektor": a text page on the
// backscattered electron detector. So far the window itself: caption, colour, size, menu and status
// bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMBSEEin : public lk::LessonWindow {
public:
    TFormREMBSEEin()
        : LessonWindow("TFormREMBSEEin", Lesson("Rasterelektronenmikroskopie: Rückstreuelektronendetektor"))
    {
    }
};

} // namespace metallography
