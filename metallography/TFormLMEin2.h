// Lesson window "Lichtmikroskopie: Grenzen der Lichtmikroskopie": a text page on the limits of light
// microscopy. So far the window itself: caption, colour, size, menu and status bar; the lesson content
// is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormLMEin2 : public lk::Form {
public:
    TFormLMEin2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
