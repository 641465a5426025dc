// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit
// Standardprobe": the stress-strain curve of a steel with a pronounced yield
// point, traced point by point while a tensile specimen beside it is
// stretched. The curve rises along Hooke's line to the upper yield strength
// ReH, drops and runs along the yield plateau (lower yield strength ReL),
// hardens up to the tensile strength Rm and falls while the specimen necks,
// until it breaks. The curve is a fixed pixel path; the specimen follows the
// curve's progress (its x), not a material model.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormZUgAnniHoch : public lk::LessonWindow {
public:
    TFormZUgAnniHoch();

    lk::MenuItem StartZug{this, "StartZug", "&Start"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxAni{this, "PaintBoxAni"};     // the specimen
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"}; // the diagram
    lk::Timer TimerKurve{this, "TimerKurve", 1000};
    lk::Timer TimerAni{this, "TimerAni", 1000};

    // The diagram's frame in the paint box: the curve starts at its bottom-left
    // corner (zero strain, zero stress).
    static constexpr int kOriginX = 35;
    static constexpr int kOriginY = 440;

    // The current curve point (diagram pixels; smaller y = higher stress),
    // which is also the test's progress; a new curve starts from CurvePoint{}.
    struct CurvePoint {
        int X = kOriginX;
        float Y = static_cast<float>(kOriginY);
    };
    // The specimen's ends and the columns the next stretch step cuts off its
    // gauge length; SpecimenOutline{} is the specimen at rest: heads from y 100
    // to 150 and 350 to 400, gauge length between x 75 and 125.
    struct SpecimenOutline {
        int Top = 100;
        int Bottom = 400;
        int GaugeLeft = 75;
        int GaugeRight = 125;
    };
    // The animation's step state; Steps{} is the start of a new test.
    struct Steps {
        CurvePoint Curve;
        SpecimenOutline Specimen;
    };
    Steps Step;

private:
    void FormCreate() override;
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
