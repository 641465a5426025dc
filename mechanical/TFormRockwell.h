// Lesson window "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)":
// A Rockwell cone pressed in under the preliminary and the test force, with the penetration depths the
// hardness is read from.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormRockwell : public lk::LessonWindow {
public:
    TFormRockwell()
        : LessonWindow("TFormRockwell", Lesson("Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)"))
    {
    }
};

} // namespace mechanical
