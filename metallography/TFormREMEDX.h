// Lesson window "Mikrobereichsanalyse mittels EDX und WDX": an energy-dispersive and a wavelength-
// dispersive spectrometer side by side, each ending in its peak diagram. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMEDX : public lk::LessonWindow {
public:
    TFormREMEDX() : LessonWindow("TFormREMEDX", Lesson("Mikrobereichsanalyse mittels EDX und WDX")) {}
};

} // namespace metallography
