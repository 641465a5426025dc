// Lesson window "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop": a text page on
// macroscopic examination and on taking pictures with a stereo microscope. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormMakroAuf : public lk::Form {
public:
    TFormMakroAuf();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
