// Lesson window "Rasterelektronenmikroskopie: Sekundärelektronendetektor": a text page on the
// secondary electron detector. So far the window itself: caption, colour, size, menu and status bar;
// the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMSEEin : public lk::Form {
public:
    TFormREMSEEin();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
