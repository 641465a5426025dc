// Lesson window "Sekundärelektronendetektor (schematisch)": a secondary electron detector collecting
// the electrons that the sweeping primary beam sets free from a rough fracture surface. So far the
// window itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMSE : public lk::Form {
public:
    TFormREMSE();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
