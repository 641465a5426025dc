// Lesson window "Rasterelektronenmikroskopie: Rückstreuelektronendetektor": a text page on the
// backscattered electron detector. So far the window itself: caption, colour, size, menu and status
// bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMBSEEin : public lk::Form {
public:
    TFormREMBSEEin();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
