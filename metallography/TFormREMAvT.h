// Lesson window "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor": impact energy over
// temperature of a body-centred and a face-centred cubic steel, with SEM pictures of their fracture
// surfaces. So far the window itself: caption, colour, size, menu and status bar; the lesson content
// is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMAvT : public lk::Form {
public:
    TFormREMAvT();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
