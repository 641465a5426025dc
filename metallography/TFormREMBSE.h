// Lesson window "Rückstreuelektronendetektor (schematisch)": a ring detector above a polished section,
// collecting the electrons that the sweeping primary beam backscatters (material contrast). So far the
// window itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMBSE : public lk::Form {
public:
    TFormREMBSE();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
