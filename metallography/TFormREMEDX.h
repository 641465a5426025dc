// Lesson window "Mikrobereichsanalyse mittels EDX und WDX": an energy-dispersive and a wavelength-
// dispersive spectrometer side by side, each ending in its peak diagram. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMEDX : public lk::Form {
public:
    TFormREMEDX();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
