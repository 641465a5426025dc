// Lesson window "Allgemeines zu Zustandsschaubilder": a text page on what a
// phase diagram tells and how it is plotted.
#pragma once

#include "textpage.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace phases {

class TFormAllZudia : public lk::Form {
public:
    TFormAllZudia();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxText{this, "PaintBoxText"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The page: black prose first, then the blue lines written over it.
    static std::span<const PageLine> BlackLines();
    static std::span<const PageLine> BlueLines();

private:
    void FormCreate();
    void FormPaint();
    void PaintBoxTextPaint();
};

} // namespace phases
