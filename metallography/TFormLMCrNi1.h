// Lesson window "Austenitischer Chrom-Nickel-Stahl": a picture page with two light micrographs of an
// austenitic chromium-nickel steel beside their caption text. So far the window itself: caption,
// colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormLMCrNi1 : public lk::Form {
public:
    TFormLMCrNi1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
