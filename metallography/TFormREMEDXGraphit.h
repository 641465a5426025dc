// Lesson window "EDX-Spektrum: Gusseisen": a scanning-electron micrograph of grey cast iron with the
// EDX spectra of the whole field, of graphite and of pearlite. So far the window itself: caption,
// colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMEDXGraphit : public lk::LessonWindow {
public:
    TFormREMEDXGraphit() : LessonWindow("TFormREMEDXGraphit", Lesson("EDX-Spektrum: Gusseisen")) {}
};

} // namespace metallography
