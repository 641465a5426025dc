// Lesson window "Belag auf einem ferritischen Chromstahl": a picture page with two stereo-microscope
// photographs of a deposit on a ferritic chromium steel beside their caption text. So far the window
// itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormMakroCr1 : public lk::Form {
public:
    TFormMakroCr1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
