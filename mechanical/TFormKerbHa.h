// Lesson window "Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1): Pendelschlagwerk (schematisch)":
// A pendulum impact tester swinging through a notched specimen; the impact energy from the drop and
// rise heights.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormKerbHa : public lk::LessonWindow {
public:
    TFormKerbHa()
        : LessonWindow("TFormKerbHa",
                       Lesson("Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1): Pendelschlagwerk (schematisch)"))
    {
    }
};

} // namespace mechanical
