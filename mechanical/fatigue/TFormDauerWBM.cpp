// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauerWBM.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mechanical {

namespace {

constexpr lk::Color clMachine = lk::clGreen;
constexpr lk::Color clFrameFill = lk::hex(0x005B5B);
constexpr lk::Color clSteel = lk::clTeal;
constexpr lk::Color clSpecimen = lk::clGray;
constexpr lk::Color clFormula = lk::clRed;

constexpr lk::Point E{700, 420}; // eccentric centre
constexpr lk::Point Q{350, 240}; // rocker pivot
// Where the drive rocker meets the pivot.
constexpr lk::Point kRockerPivotEnd{Q.x, Q.y + 13};
// The fixed end of the specimen in the measuring rocker.
constexpr lk::Point kSpecimenFoot{150, 240};

constexpr lk::Point kFrame[] = {
    {0, 340}, {250, 340}, {250, 300}, {450, 300}, {450, 340}, {600, 340},
    {600, 540}, {600, 600}, {0, 600}, {0, 400},
};

constexpr lk::Point kUpperGaugeStem[] = {{32, 212}, {32, 232}, {35, 241}, {45, 241}, {48, 232}, {48, 212}};
constexpr lk::Point kLowerGaugeStem[] = {{32, 294}, {32, 274}, {35, 264}, {45, 264}, {48, 274}, {48, 294}};
constexpr lk::Segment kUpperGaugeLines[] = {{25, 212, 55, 212}, {25, 232, 55, 232}};
constexpr lk::Segment kLowerGaugeLines[] = {{25, 294, 55, 294}, {25, 274, 55, 274}};

// The measuring spring below the rocker, shifted down by `shift` pixels.
std::array<lk::Point, 11> Spring(int shift)
{
    constexpr lk::Point zigzag[] = {
        {150, 340}, {200, 340}, {150, 330}, {200, 320}, {150, 310}, {200, 300},
        {150, 290}, {200, 280}, {150, 270}, {200, 260}, {150, 260},
    };
    std::array<lk::Point, 11> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {zigzag[i].x, zigzag[i].y + shift};
    return out;
}

constexpr lk::Segment kTrestle[] = {{310, 300, 330, 245}, {390, 300, 370, 245}};

constexpr lk::PlacedText kLabels[] = {
    {10, 10, "Wechselbiegemaschine"}, {10, 40, "(schematisch)"}, {10, 130, "Meßuhren"},
    {60, 210, "Meßschwinge"}, {230, 210, "Probe"}, {500, 270, "Antriebsschwinge"},
    {210, 270, "Meßfeder"}, {710, 270, "Pleuel"}, {640, 490, "Doppelexenter"},
};

constexpr lk::Segment kFormulaFrame[] = {{270, 0, 270, 160}, {270, 160, 800, 160}};
constexpr lk::PlacedText kFormulaTexts[] = {
    {480, 190, "Biegemoment"}, {120, 190, "Gegenmoment"},
    {300, 12, "Amplitudenspannung ="}, {520, 0, "Biegemoment"}, {520, 25, "Widerstandsmoment"},
    {300, 80, "Widerstandsmoment = "}, {500, 65, "Probenbreite*Probendicke"}, {725, 55, "2"}, {600, 90, "6"},
    {300, 130, "Biegemoment = konst. * Amplitude"},
};
constexpr lk::Segment kFractionBars[] = {{510, 25, 700, 25}, {496, 90, 740, 90}};

lk::Point Px(const MechanismPoints::P& p)
{
    return {lk::Round(static_cast<double>(p.x)), lk::Round(static_cast<double>(p.y))};
}

void Circle(lk::Canvas& c, lk::Point centre, int r)
{
    c.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

// The eccentric's disc and pins, the connecting rod, the drive rocker and the
// specimen, in the canvas's pen mode; the small circle at the rod's head is
// drawn only by the motion.
void DrawLinkage(lk::Canvas& c, const MechanismPoints& p, bool rodHead)
{
    c.Pen.Color = clMachine;
    c.Pen.Width = 1;
    Circle(c, Px(p.P0), 35);
    Circle(c, Px(p.P0), 3);
    Circle(c, Px(p.P1), 3);
    if (rodHead)
        Circle(c, Px(p.P2), 3);
    c.Pen.Width = 5;
    lk::Line(c, Px(p.P1), Px(p.P2));
    lk::Line(c, Px(p.P2), Px(p.P3));
    c.Pen.Width = 12;
    lk::Line(c, {Px(p.P3).x - 8, Px(p.P3).y}, kRockerPivotEnd);
    c.Pen.Color = clSpecimen;
    lk::Line(c, kSpecimenFoot, Px(p.P4));
}

} // namespace

MechanismPoints MechanismAt(long double a)
{
    const long double rad = a * std::numbers::pi_v<long double> / 180;
    const long double s = std::sin(rad);
    const long double co = std::cos(rad);
    MechanismPoints m{};
    m.P0 = {E.x + 4 * s, E.y + 4 * co};
    m.P1 = {m.P0.x + 4 * s, m.P0.y + 4 * co};
    m.P2 = {700, 240 + 8 * co};
    m.P3 = {670, 253 + 8 * co};
    m.P4 = {550, 240 + 5 * co};
    return m;
}

int NextCrank(int counter) { return (counter - 90) % 360; }

TFormDauerWBM::TFormDauerWBM() : LessonWindow("TFormDauerWBM", Lesson("Wechselbiegemaschine (schematisch)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { TimerRot.SetEnabled(true); };
    Stopp1.OnClick = [this] { TimerRot.SetEnabled(false); };
    Neu1.OnClick = [this] { Neu1Click(); };
    TimerRot.OnTimer = [this] { TimerRotTimer(); };
}

void TFormDauerWBM::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(lk::div(Width() - 770, 2), lk::div(Height() - 520 - 40, 2), 770, 520);
}

void TFormDauerWBM::FormClose() { Neu1Click(); }

void TFormDauerWBM::Neu1Click()
{
    TimerRot.SetEnabled(false);
    Repaint();
    Step = {};
}

// The machine at rest, the mechanism at 90 degrees.
void TFormDauerWBM::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clBlack, 1}; // in copy mode again after the ticks' self-erasing drawing
    c.Brush = {lk::clWhite};
    c.Rectangle(0, 0, 770, 520);

    c.Pen = {clMachine, 2};
    c.Brush = {clFrameFill};
    c.Polygon(kFrame);
    c.Brush.Color = clSteel;
    c.Rectangle(250, 300, 450, 340);
    c.Rectangle(600, 370, 620, 470);
    lk::Line(c, {620, 380}, E);
    lk::Line(c, {620, 460}, E);

    // Dial gauges above and below the measuring rocker.
    c.Brush.Color = lk::clSilver;
    c.Pen = {lk::clBlack, 2};
    lk::Line(c, 40, 165, 40, 335);
    c.Ellipse(20, 172, 60, 212);
    c.Ellipse(25, 177, 55, 207);
    c.Polygon(kUpperGaugeStem);
    lk::Lines(c, kUpperGaugeLines);
    c.Ellipse(20, 294, 60, 332);
    c.Ellipse(25, 299, 55, 327);
    c.Polygon(kLowerGaugeStem);
    lk::Lines(c, kLowerGaugeLines);

    c.Pen = {lk::clBlack, 4};
    c.Polyline(Spring(0));
    c.Pen = {clMachine, 12};
    lk::Line(c, 0, 252, 200, 252);

    c.Brush.Style = lk::bsClear;
    c.Pen = {clMachine, 2};
    lk::Lines(c, kTrestle);
    Circle(c, Q, 20);
    Circle(c, Q, 10);

    Step.Angle = 90;
    Circle(c, E, 65);
    DrawLinkage(c, MechanismAt(Step.Angle), false);
    c.Pen.Width = 1;

    c.Font.Height = 18;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kLabels);

    c.Font.Color = clFormula;
    c.Pen = {lk::clGray, 1};
    lk::Lines(c, kFormulaFrame);
    lk::Texts(c, kFormulaTexts);
    lk::Lines(c, kFractionBars);
}

// The moving parts, drawn self-erasing: measuring rocker and spring at
// rockerY and shifted by springShift.
void TFormDauerWBM::DrawMoving(lk::Canvas& c, const MechanismPoints& p, int rockerY, int springShift)
{
    c.Pen = {clMachine, 1, lk::psSolid, lk::pmNotXor};
    DrawLinkage(c, p, true);
    c.Pen.Color = clMachine;
    lk::Line(c, 0, rockerY, 200, rockerY);
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 4;
    c.Polyline(Spring(springShift));
}

// A quarter turn: wipe the moving parts where they are, turn, draw them at the
// new angle. The wipe takes the measuring rocker and spring at their resting
// place and the drawing one pixel lower, so those two flicker by a pixel.
void TFormDauerWBM::TimerRotTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clWhite, lk::bsClear};
    DrawMoving(c, MechanismAt(Step.Angle), 252, 0);
    CrankCounter = NextCrank(CrankCounter);
    Step.Angle = CrankCounter + 90;
    DrawMoving(c, MechanismAt(Step.Angle), 251, 1);
}

} // namespace mechanical
