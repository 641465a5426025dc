// Lesson window "Allgemeines zum Farbeindringverfahren": the window with its size, menu and status bar; its
// drawing comes with the lesson.
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormFarbe1 : public lk::Form {
public:
    TFormFarbe1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace ndt
