// Lesson window "Korrosion an einem unlegierten Stahl": a picture page with two stereo-microscope
// photographs of a corroded unalloyed steel beside their caption text. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormMakroSt1 : public lk::Form {
public:
    TFormMakroSt1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
