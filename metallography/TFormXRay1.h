// Lesson window "Charakteristische Röntgenstrahlen 1": ionisation on the shell model of an atom: a
// primary electron knocks out a K electron, an L electron falls into the vacancy and an X-ray photon
// leaves the atom. So far the window itself: caption, colour, size, menu and status bar; the lesson
// content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormXRay1 : public lk::Form {
public:
    TFormXRay1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
