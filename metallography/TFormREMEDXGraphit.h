// Lesson window "EDX-Spektrum: Gusseisen": a scanning-electron micrograph of grey cast iron with the
// EDX spectra of the whole field, of graphite and of pearlite. So far the window itself: caption,
// colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMEDXGraphit : public lk::Form {
public:
    TFormREMEDXGraphit();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
