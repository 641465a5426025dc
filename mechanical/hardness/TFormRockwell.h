// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)":
// a Rockwell test, method HRC. A diamond cone with a 120° tip is pressed in
// first by the preliminary test force Fo (to the depth to), then by Fo plus
// the test force F (to the total depth tges); the depth t that remains when F
// is taken off is what the hardness is read from. There is no formula: the
// hardness is read on a depth gauge.
#pragma once

#include "indentation.h"

namespace mechanical {

class TFormRockwell : public IndentationLesson {
public:
    TFormRockwell();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

private:
    void DrawIndenter(lk::Canvas& c, int y) override;
    void FormClose();
    void PaintBoxHauptPaint();
    void Start1Click();
    void NeuZeichnen1Click();
    void TimerDownTimer();
    void PreliminaryForce();
    void TestForce();
    void LowestPoint();
    void TestForceLifted();
    void Finish();
};

} // namespace mechanical
