// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Härtemessung nach Vickers (DIN 50133)": a square diamond
// pyramid with 136° between opposite faces is pressed into the specimen, held
// there and lifted again; the square impression is shown from above with its
// diagonals d1 and d2, and the hardness follows from the test force and the
// mean diagonal D = (d1 + d2) / 2:
//   HV = 0.102 * F / A = 0.189 * F / D².
// The formula is shown, not evaluated.
#pragma once

#include "indentation.h"

namespace mechanical {

class TFormVickers : public IndentationLesson {
public:
    TFormVickers();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Berechnungsgrundlagen1{this, "Berechnungsgrundlagen1", "&Berechnungsgrundlagen"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

private:
    void DrawIndenter(lk::Canvas& c, int y) override;
    void FormClose();
    void PaintBoxHauptPaint();
    void Start1Click();
    void Berechnungsgrundlagen1Click();
    void NeuZeichnen1Click();
    void TimerDownTimer();
    void Turn();
    void Finish();
};

} // namespace mechanical
