// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZUgAnniHoch.h"

#include "../lessonwindow.h"

#include <array>
#include <span>

namespace mechanical {

namespace {

constexpr lk::Color clPaper = lk::hex(0xFFFFC4); // diagram and specimen background, also the eraser
constexpr lk::Color clGridPen = lk::hex(0x010000);
constexpr lk::Color clSpecimen = lk::clGray;
constexpr lk::Color clForce = lk::hex(0x050000);
constexpr lk::Color clCurve = lk::clRed;

constexpr int kOriginX = TFormZUgAnniHoch::kOriginX;
constexpr int kOriginY = TFormZUgAnniHoch::kOriginY;

// Curve timer: the first tick comes after the interval set at load (1 s), then
// the curve advances every 50 ms.
constexpr int kCurveInterval = 50;
// Specimen timer: slow while the curve is on Hooke's line, faster from the
// yield point on.
constexpr int kElasticInterval = 500;
constexpr int kPlasticInterval = 200;

// The curve from the upper yield point to the start of hardening, as runs of
// steps by dy per pixel: the drop after ReH, the zigzag of the yield plateau
// around ReL, and the rise at its end. Several runs can follow each other in
// one tick, as each step moves CurveX into the next run.
struct YieldRun {
    int fromX, toX;
    int dy;
};
constexpr YieldRun kYieldRuns[] = {
    {71, 76, +3}, // drop after the upper yield point
    {77, 79, -3}, {80, 81, +3}, {82, 83, -3}, {84, 85, +3}, {86, 87, -3}, {88, 89, +3}, // plateau
    {90, 99, -3}, // end of the plateau
};

// Hardening and necking stages of the specimen by the curve's progress: the
// columns the stretch step cuts off the gauge length (the gauge narrows) and,
// while necking, a notch on each side at mid-length, given as offsets inwards
// from the column (dx) at y. The columns are not symmetric about the centre
// line from hardening 4 on.
struct NotchPoint {
    int dx, y;
};
struct SpecimenStage {
    int fromX, toX;
    int gaugeLeft, gaugeRight;
    int notchPoints; // 0: no notch
    std::array<NotchPoint, 4> notch;
};
constexpr SpecimenStage kStages[] = {
    {130, 159, 76, 124, 0, {}},                                        // hardening 1
    {160, 189, 77, 123, 0, {}},                                        // hardening 2
    {190, 214, 78, 122, 0, {}},                                        // hardening 3
    {215, 229, 79, 123, 0, {}},                                        // hardening 4
    {230, 249, 80, 122, 3, {{{0, 245}, {0, 255}, {1, 250}}}},          // necking 1
    {250, 269, 81, 121, 4, {{{0, 243}, {0, 257}, {2, 250}, {0, 247}}}}, // necking 2
    {270, 289, 82, 120, 3, {{{0, 240}, {0, 260}, {3, 250}}}},          // necking 3
};
// Progress at which the specimen breaks, and at which the curve ends.
constexpr int kFractureX = 299;
constexpr int kCurveEndX = 300;

// One step of the curve by dy: a line to the next pixel column.
void CurveStep(lk::Canvas& c, TFormZUgAnniHoch::CurvePoint& curve, int dy)
{
    lk::Line(c, curve.X, lk::Round(curve.Y), curve.X + 1, lk::Round(curve.Y + dy));
    curve.X += 1;
    curve.Y += static_cast<float>(dy);
}

// The stretch step: both heads move one pixel outwards (a new grey line at
// each end), and the outline of heads, shoulders and gauge length is erased
// along the new column pair, which narrows the gauge length to those columns
// over its whole current length. In the elastic range the outline is fixed at
// the columns 74 and 126, the top line keeps the heads' width and the gauge's
// inner ends stay at 345 (left) and 155 (right).
void StretchStep(lk::Canvas& c, TFormZUgAnniHoch::SpecimenOutline& specimen, bool elastic)
{
    specimen.Top -= 1;
    specimen.Bottom += 1;
    const int t = specimen.Top;
    const int b = specimen.Bottom;
    const int gl = elastic ? 74 : specimen.GaugeLeft;
    const int gr = elastic ? 126 : specimen.GaugeRight;

    c.Pen.Color = clSpecimen;
    if (elastic)
        lk::Line(c, 70, t, 130, t);
    else
        lk::Line(c, 69, t, 131, t);

    c.Pen.Color = clPaper;
    const lk::Segment erased[] = {
        {69, t, 69, 150},
        {131, t, 131, t + 50},
        {69, t + 50, gl, t + 55},
        {131, t + 50, gr, t + 55},
        {gl, t + 55, gl, elastic ? 345 : b - 55},
        {gr, elastic ? 155 : t + 55, gr, b - 55},
        {gl, b - 55, 69, b - 50},
        {gr, b - 55, 131, b - 50},
        {69, b - 50, 69, b},
        {131, b - 50, 131, b},
    };
    lk::Lines(c, erased);

    c.Pen.Color = clSpecimen;
    lk::Line(c, 69, b, 131, b);
}

// The neck: a notch cut into each side of the gauge length, mirrored.
void DrawNotches(lk::Canvas& c, const TFormZUgAnniHoch::SpecimenOutline& specimen, const SpecimenStage& stage)
{
    std::array<lk::Point, 4> left{};
    std::array<lk::Point, 4> right{};
    const auto n = static_cast<size_t>(stage.notchPoints);
    for (size_t i = 0; i < n; ++i) {
        left[i] = {specimen.GaugeLeft + stage.notch[i].dx, stage.notch[i].y};
        right[i] = {specimen.GaugeRight - stage.notch[i].dx, stage.notch[i].y};
    }
    c.Brush = {clPaper};
    c.Pen.Color = clPaper;
    c.Polygon(std::span<const lk::Point>(left.data(), n));
    c.Polygon(std::span<const lk::Point>(right.data(), n));
}

// The test force pulls the heads apart: an arrow up at the top, one down at
// the bottom, each a shaft and two barbs.
constexpr lk::Segment kForceArrows[] = {
    {100, 10, 100, 30},   {100, 10, 103, 19},   {100, 10, 97, 19},
    {100, 490, 100, 470}, {100, 490, 103, 481}, {100, 490, 97, 481},
};

} // namespace

TFormZUgAnniHoch::TFormZUgAnniHoch()
    : LessonWindow("TFormZUgAnniHoch",
                   Lesson("Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe", 600))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxAni.OnPaint = [this] { PaintBoxAniPaint(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    StartZug.OnClick = [this] { StartZugClick(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerKurve.OnTimer = [this] { TimerKurveTimer(); };
    TimerAni.OnTimer = [this] { TimerAniTimer(); };
}

void TFormZUgAnniHoch::FormCreate()
{
    const lk::Font boxFont{"MS Sans Serif", 14, false, lk::clBlack};
    PaintBoxAni.SetFont(boxFont);
    PaintBoxHaupt.SetFont(boxFont);
    PaintBoxAni.SetBounds(5, 5, 220, 500);
}

// The diagram box is placed at every paint, flush with the right edge.
void TFormZUgAnniHoch::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(Width() - 575, 5, 570, 500);
}

void TFormZUgAnniHoch::FormClose()
{
    Step = {};
    StartZug.SetEnabled(true);
    TimerKurve.SetEnabled(false);
    TimerAni.SetEnabled(false);
}

// The empty diagram: a grid of 8 stress by 11 strain divisions and the axis titles.
void TFormZUgAnniHoch::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int left = kOriginX;
    const int top = 20;
    const int right = PaintBoxHaupt.Width() - 10;
    const int bottom = PaintBoxHaupt.Height() - 60;
    const int dy = lk::div(bottom - 20, 8);
    const int dx = lk::div(right - 35, 11);

    c.Pen = {lk::clBlack, 1};
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());

    c.Pen.Color = clGridPen;
    c.Brush.Color = clPaper;
    c.Rectangle(left, top, right, bottom);

    c.Pen.Style = lk::psDot;
    c.Brush.Style = lk::bsClear;
    for (int i = 1; i <= 7; ++i)
        lk::Line(c, left, bottom - i * dy, right, bottom - i * dy);
    for (int i = 0; i <= 10; ++i)
        lk::Line(c, left + i * dx, top, left + i * dx, bottom);

    c.Font.Color = lk::clBlack;
    c.Font.Height = 14;
    c.TextOut(left - 22, lk::Round((bottom - 19) - dy * 8.07), "Spannung in N/qmm");
    c.TextOut(left + 5 * dx, bottom + 25, "Dehnung in % ");
    c.Pen.Style = lk::psSolid;
}

// The specimen between the two pulling forces, with its heads where the
// stretching has moved them; the gauge length is drawn at its original width.
void TFormZUgAnniHoch::PaintBoxAniPaint()
{
    lk::Canvas& c = PaintBoxAni.Canvas;
    c.Pen = {clSpecimen, 1};
    c.Brush = {clPaper};
    c.Rectangle(0, 0, 220, 500);

    c.Pen.Style = lk::psDashDot;
    lk::Line(c, 100, 50, 100, 450);

    c.Font.Color = lk::clBlack;
    c.Font.Height = 18;
    c.TextOut(10, 10, "Zugstab");

    const int t = Step.Specimen.Top;
    const int b = Step.Specimen.Bottom;
    c.Pen.Style = lk::psSolid;
    c.Brush.Color = clSpecimen;
    c.Polygon({{70, t}, {130, t}, {130, 150}, {125, 155}, {125, 345}, {130, 350}, {130, b}, {70, b}, {70, 350},
               {75, 345}, {75, 155}, {70, 150}, {70, t}});

    c.Pen.Width = 5;
    c.Pen.Color = clForce;
    lk::Lines(c, kForceArrows);
}

void TFormZUgAnniHoch::StartZugClick()
{
    TimerKurve.SetEnabled(true);
    TimerAni.SetEnabled(true);
    StartZug.SetEnabled(false);
    Step.Curve = {};
    PaintBoxHaupt.Canvas.MoveTo(kOriginX, kOriginY);
}

void TFormZUgAnniHoch::NeuZeichnen1Click()
{
    Step = {};
    StartZug.SetEnabled(true);
    TimerKurve.SetEnabled(false);
    TimerAni.SetEnabled(false);
    Repaint();
}

// One tick of the curve: every block whose condition holds runs, in this
// order; a block that advances CurveX can make the next one hold in the same tick.
void TFormZUgAnniHoch::TimerKurveTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    CurvePoint& curve = Step.Curve;
    c.Pen = {clCurve, 3};
    c.Font.Color = lk::clBlack;

    // Hooke's line: stress proportional to strain, a straight line that grows
    // from the origin.
    if (curve.X <= 70) {
        TimerKurve.SetInterval(kCurveInterval);
        curve.X += 1;
        curve.Y += -5.0f;
        lk::Line(c, kOriginX, kOriginY, curve.X, lk::Round(curve.Y));
    }
    if (curve.X == 70) {
        c.Font.Height = 20;
        c.TextOut(curve.X - 10, lk::Round(curve.Y + 70), "Hookesche Gerade");
    }

    // Upper yield point reached: drop, plateau, end of the plateau.
    for (const YieldRun& run : kYieldRuns) {
        if (run.fromX <= curve.X && curve.X <= run.toX) {
            if (run.fromX == 71)
                TimerKurve.SetInterval(kCurveInterval);
            CurveStep(c, curve, run.dy);
        }
    }

    // ReH at the peak before the drop, ReL on the plateau, each with a leader.
    if (curve.X == 98) {
        c.Pen.Color = lk::clBlack;
        c.Pen.Width = 2;
        c.Font.Height = 20;
        const int y = lk::Round(curve.Y + 10);
        lk::Line(c, curve.X + 10, y, curve.X - 26, y);
        c.TextOut(curve.X + 20, lk::Round(curve.Y - 2), "obere Streckgrenze ReH");
        c.TextOut(curve.X - 20, lk::Round(curve.Y + 40), "untere Streckgrenze ReL");
        lk::Line(c, curve.X - 10, lk::Round(curve.Y + 35), curve.X - 20, lk::Round(curve.Y + 30));
    }

    // Hardening up to the tensile strength at x = 230, then necking: a
    // parabola drawn as one-pixel dashes.
    if (100 <= curve.X && curve.X <= 299) {
        c.Pen.Color = clCurve;
        c.Pen.Width = 5;
        TimerKurve.SetInterval(kCurveInterval);
        lk::Line(c, curve.X, lk::Round(curve.Y), curve.X + 1, lk::Round(curve.Y));
        curve.X += 1;
        const int fromTop = curve.X - 230;
        curve.Y = static_cast<float>(fromTop * fromTop * 0.01 + 76);
    }
    if (230 <= curve.X && curve.X <= 231) {
        c.Pen.Width = 3;
        c.Font.Height = 20;
        c.TextOut(curve.X - 20, lk::Round(curve.Y - 40), " Zugfestigkeit Rm");
    }

    // Fracture: the curve ends, with its caption below.
    if (curve.X >= kCurveEndX) {
        TimerKurve.SetInterval(kCurveInterval);
        c.Font.Height = 20;
        c.TextOut(curve.X, lk::Round(curve.Y + 1), "  Bruch  ");
        c.TextOut(curve.X - 30, lk::Round(curve.Y + 60), " Spannungs-Dehnungskurve ");
        c.TextOut(curve.X - 30, lk::Round(curve.Y + 80), " mit ausgeprägter Streckgrenze ");
        c.TextOut(curve.X - 30, lk::Round(curve.Y + 100), " z.B. un- oder niedriglegierter Stahl ");
        TimerKurve.SetEnabled(false);
    }
}

// One tick of the specimen, following the curve's progress: every block whose
// range holds runs, in this order (the ranges overlap at 70 and 130 to 149,
// where two stretch steps fall into one tick).
void TFormZUgAnniHoch::TimerAniTimer()
{
    lk::Canvas& c = PaintBoxAni.Canvas;
    const int curveX = Step.Curve.X;
    SpecimenOutline& specimen = Step.Specimen;
    c.Pen = {clSpecimen, 1};
    c.Font.Color = lk::clBlack;

    // Elastic: the specimen lengthens, the gauge keeps its outline.
    if (curveX <= 70) {
        TimerAni.SetInterval(kElasticInterval);
        StretchStep(c, specimen, true);
    }
    // Yielding: plastic flow begins, the gauge length narrows.
    if (70 <= curveX && curveX <= 149) {
        TimerAni.SetInterval(kPlasticInterval);
        StretchStep(c, specimen, false);
    }
    // Hardening and necking: narrower columns, and a deepening neck.
    for (const SpecimenStage& stage : kStages) {
        if (stage.fromX <= curveX && curveX <= stage.toX) {
            TimerAni.SetInterval(kPlasticInterval);
            specimen.GaugeLeft = stage.gaugeLeft;
            specimen.GaugeRight = stage.gaugeRight;
            StretchStep(c, specimen, false);
            if (stage.notchPoints > 0)
                DrawNotches(c, specimen, stage);
        }
    }
    // Fracture: the neck parts, leaving a gap across the specimen.
    if (curveX >= kFractureX) {
        TimerAni.SetInterval(kPlasticInterval);
        specimen.GaugeLeft = 85;
        specimen.GaugeRight = 117;
        c.Brush = {clPaper};
        c.Pen.Color = clPaper;
        c.Polygon({{85, 240}, {85, 260}, {89, 250}});
        c.Rectangle(85, 248, 117, 252);
        c.Polygon({{117, 240}, {117, 260}, {113, 250}});
        TimerAni.SetEnabled(false);
    }
}

} // namespace mechanical
