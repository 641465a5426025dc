// Lesson window "Einleitung zur zerstörungsfreien Werkstoffprüfung": the window with its size, menu and status bar; its
// drawing comes with the lesson.
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormZFWP : public lk::Form {
public:
    TFormZFWP();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace ndt
