// Lesson window "Einleitung zur Makroskopie": a text page introducing the macroscopic examination of
// specimens and fracture surfaces. So far the window itself: caption, colour, size, menu and status
// bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormMakroEin : public lk::Form {
public:
    TFormMakroEin();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
