// Lesson window "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor": impact energy over
// temperature of a body-centred and a face-centred cubic steel, with SEM pictures of their fracture
// surfaces. So far the window itself: caption, colour, size, menu and status bar; the lesson content
// is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMAvT : public lk::LessonWindow {
public:
    TFormREMAvT()
        : LessonWindow("TFormREMAvT", Lesson("Charakteristische Bruchflächen von Stählen mit dem SE-Detektor"))
    {
    }
};

} // namespace metallography
