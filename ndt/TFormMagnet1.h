// Lesson window "Allgemeines zur Magnetpulverprüfung": the window with its size, menu and status bar; its
// drawing comes with the lesson.
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormMagnet1 : public lk::Form {
public:
    TFormMagnet1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace ndt
