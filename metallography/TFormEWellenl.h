// Lesson window "Wellenlängenbereiche": a chart of the electromagnetic wavelength ranges used in
// microscopy and microanalysis. So far the window itself: caption, colour, size, menu and status bar;
// the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormEWellenl : public lk::Form {
public:
    TFormEWellenl();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
