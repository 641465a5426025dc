// Lesson window "Wechselwirkungen zwischen Primärelektronenstrahl und Probe": the signals the primary
// electron beam sets free in the specimen and the detectors that measure them. The scheme is laid out
// in plain pixels around the screen's centre, so the window uses no scale factors. So far the window
// itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormREMWechsel : public lk::Form {
public:
    TFormREMWechsel();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
