// Lesson window "Austenitischer Chrom-Nickel-Stahl": two SEM pictures of an austenitic chromium-nickel
// steel, taken with the BSE and the SE detector, beside an explanation page. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMCrNi1 : public lk::Form {
public:
    TFormREMCrNi1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
