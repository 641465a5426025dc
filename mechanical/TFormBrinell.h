// Lesson window "Härtemessung nach Brinell (DIN EN 6506-1)": how a Brinell
// hardness test is made. A hardened ball of diameter D is pressed with the test
// force F into a flat specimen, held there for 10 to 15 s and lifted again;
// the impression it leaves is measured from above (its diameter d), and the
// hardness follows from force and impression area:
//   HB = 0.102 * F / A = 0.204 * F / (pi * D * (D - sqrt(D^2 - d^2))).
// The formula is shown, not evaluated.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormBrinell : public lk::LessonWindow {
public:
    TFormBrinell();

    lk::MenuItem Start{this, "Start", "&Start"};
    lk::MenuItem Berechnungsgrundlagen1{this, "Berechnungsgrundlagen1", "&Berechnungsgrundlagen"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    // The static scene is painted on PaintBoxHaupt; PaintBoxDown covers the
    // same area and has no paint handler: the moving indenter is drawn on it.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxDown{this, "PaintBoxDown"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerDown{this, "TimerDown", 10};

    // Where the indenter rests: the y of the lowest point of the ball.
    static constexpr int kRestY = 200;

    // The animation's step state: the y of the lowest point of the ball (box
    // pixels) and whether the indenter is on its way down or back up. At rest
    // (Steps{}) it is at the top, going down next.
    struct Steps {
        int IndenterY = kRestY;
        bool Ascending = false;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void StartClick();
    void Berechnungsgrundlagen1Click();
    void NeuZeichnen1Click();
    void TimerDownTimer();
};

} // namespace mechanical
