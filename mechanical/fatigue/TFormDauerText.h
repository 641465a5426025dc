// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Dauerschwingversuch": a page of introductory text on fatigue
// and the fatigue test.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormDauerText : public lk::LessonWindow {
public:
    TFormDauerText();

    lk::PaintBox PaintBoxText{this, "PaintBoxText"};

private:
    void FormCreate() override;
    void FormPaint();
};

} // namespace mechanical
