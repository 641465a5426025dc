// Lesson window "Charakteristische Röntgenstrahlen 2": the transitions between the K, L and M shells
// that give the lines of the characteristic X-ray spectrum. So far the window itself: caption, colour,
// size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormXRay2 : public lk::Form {
public:
    TFormXRay2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
