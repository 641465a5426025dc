// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Durchführung des Magnetpulververfahrens": magnetic particle
// testing in three scenes chosen one after another from the menu. A workpiece
// with a surface crack and two flaws below the surface; the workpiece
// magnetised between a north and a south pole; and the lines of force, which
// leave the surface above the crack and bend around the hidden flaws, where
// the iron powder gathers, with the explanation of the method.
#pragma once

#include "../procedurewindow.h"

namespace ndt {

class TFormMagnet2 : public ProcedureWindow {
public:
    TFormMagnet2();

    // The scenes (Step.Stage): 1 workpiece, 2 magnetised, 3 lines of force and
    // explanation. The scene and the menu items' states are kept when the
    // window closes.
    lk::MenuItem Magnet{this, "Magnet", "&Magnetisierung"};
    lk::MenuItem AufMagpulver{this, "AufMagpulver", "Auftragen des Magnetpulvers"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

private:
    void PaintBoxHauptPaint();
    void MagnetClick();
    void AufMagpulverClick();
    void NeuZeichnen1Click();
};

} // namespace ndt
