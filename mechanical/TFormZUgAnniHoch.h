// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit
// Standardprobe": the stress-strain curve of a steel with a pronounced yield
// point, traced point by point while a tensile specimen beside it is
// stretched. The curve rises along Hooke's line to the upper yield strength
// ReH, drops and runs along the yield plateau (lower yield strength ReL),
// hardens up to the tensile strength Rm and falls while the specimen necks,
// until it breaks. The curve is a fixed pixel path; the specimen follows the
// curve's progress (its x), not a material model.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormZUgAnniHoch : public lk::Form {
public:
    TFormZUgAnniHoch();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem StartZug{this, "StartZug", "&Start"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxAni{this, "PaintBoxAni"};     // the specimen
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"}; // the diagram
    lk::Timer TimerKurve{this, "TimerKurve", 1000};
    lk::Timer TimerAni{this, "TimerAni", 1000};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // Step state: the current curve point (diagram pixels; smaller y = higher
    // stress), which is also the test's progress, and the specimen's ends and
    // the columns the next stretch step cuts off its gauge length.
    struct Steps {
        int CurveX;
        float CurveY;
        int SpecimenTop;
        int SpecimenBottom;
        int GaugeLeft;
        int GaugeRight;
    };
    static Steps StepState();

private:
    void FormCreate();
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxAniPaint();
    void StartZugClick();
    void NeuZeichnen1Click();
    void TimerKurveTimer();
    void TimerAniTimer();
};

} // namespace mechanical
