// Lesson window "Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe":
// Impact energy against test temperature for a body-centred cubic and an austenitic steel, with
// fracture surfaces of the shelves.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormAvT : public lk::LessonWindow {
public:
    TFormAvT() : LessonWindow("TFormAvT", Lesson("Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe")) {}
};

} // namespace mechanical
