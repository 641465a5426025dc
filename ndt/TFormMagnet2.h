// Lesson window "Durchführung des Magnetpulververfahrens": magnetic particle
// testing in three scenes chosen one after another from the menu. A workpiece
// with a surface crack and two flaws below the surface; the workpiece
// magnetised between a north and a south pole; and the lines of force, which
// leave the surface above the crack and bend around the hidden flaws, where
// the iron powder gathers, with the explanation of the method.
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormMagnet2 : public lk::Form {
public:
    TFormMagnet2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Magnet{this, "Magnet", "&Magnetisierung"};
    lk::MenuItem AufMagpulver{this, "AufMagpulver", "Auftragen des Magnetpulvers"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The scene shown: 1 workpiece, 2 magnetised, 3 lines of force and explanation.
    static int Stage();

private:
    void FormCreate();
    void PaintBoxHauptPaint();
    void MagnetClick();
    void AufMagpulverClick();
    void NeuZeichnen1Click();
};

} // namespace ndt
