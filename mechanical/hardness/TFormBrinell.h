// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Härtemessung nach Brinell (DIN EN 6506-1)": how a Brinell
// hardness test is made. A hardened ball of diameter D is pressed with the test
// force F into a flat specimen, held there for 10 to 15 s and lifted again;
// the impression it leaves is measured from above (its diameter d), and the
// hardness follows from force and impression area:
//   HB = 0.102 * F / A = 0.204 * F / (pi * D * (D - sqrt(D^2 - d^2))).
// The formula is shown, not evaluated.
#pragma once

#include "indentation.h"

namespace mechanical {

class TFormBrinell : public IndentationLesson {
public:
    TFormBrinell();

    lk::MenuItem Start{this, "Start", "&Start"};
    lk::MenuItem Berechnungsgrundlagen1{this, "Berechnungsgrundlagen1", "&Berechnungsgrundlagen"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

private:
    void DrawIndenter(lk::Canvas& c, int y) override;
    void FormClose();
    void PaintBoxHauptPaint();
    void StartClick();
    void Berechnungsgrundlagen1Click();
    void NeuZeichnen1Click();
    void TimerDownTimer();
};

} // namespace mechanical
