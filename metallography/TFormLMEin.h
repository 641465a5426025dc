// Lesson window "Lichtmikroskopie: Möglichkeiten und Probenpräparation": a text page on what light
// microscopy shows and how specimens are prepared for it. So far the window itself: caption, colour,
// size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormLMEin : public lk::Form {
public:
    TFormLMEin();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
