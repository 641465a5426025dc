// Lesson window "Wechselwirkungen zwischen Primärelektronenstrahl und Probe": the signals the primary
// electron beam sets free in the specimen and the detectors that measure them. The scheme is laid out
// in plain pixels around the screen's centre, so the window uses no scale factors. So far the window
// itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMWechsel : public lk::LessonWindow {
public:
    TFormREMWechsel()
        : LessonWindow("TFormREMWechsel", Lesson("Wechselwirkungen zwischen Primärelektronenstrahl und Probe"))
    {
    }
};

} // namespace metallography
