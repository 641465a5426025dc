// Lesson window "Mikrobereichsanalyse mittels Spektroskopie": a text page introducing microanalysis
// with X-ray spectrometers. So far the window itself: caption, colour, size, menu and status bar; the
// lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMEDXEin : public lk::LessonWindow {
public:
    TFormREMEDXEin() : LessonWindow("TFormREMEDXEin", Lesson("Mikrobereichsanalyse mittels Spektroskopie")) {}
};

} // namespace metallography
