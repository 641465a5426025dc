// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormRoentgen1.h"

namespace ndt {

namespace {

using ElectronWave = TFormRoentgen1::Dots<6>;
using QuantaFan = TFormRoentgen1::Dots<9>;

constexpr lk::Color clGlass = lk::hex(0xFFFF80);
constexpr lk::Color clAnode = lk::hex(0x5EAEFF);
constexpr lk::Color clAnodeStem = lk::hex(0x0080FF);

// Where a wave of electrons starts: just above the filament (design units).
constexpr int kWaveStartX[6] = {125, 135, 145, 155, 165, 175};
constexpr int kWaveStartY[6] = {395, 390, 395, 390, 385, 382};

// Per-tick steps in pixels. Electrons rise straight up, a little out of step
// with each other; the quanta fan out to the right, each wave's fan slightly
// differently.
constexpr int kElectronStepX[6] = {0, 0, 0, 0, 0, 0};
constexpr int kElectronStepY[6] = {-12, -11, -13, -10, -11, -10};
constexpr int kQuantAStepX[9] = {35, 33, 36, 32, 33, 34, 33, 36, 32};
constexpr int kQuantAStepY[9] = {3, 1, 0, 0, -1, -3, -5, 5, -4};
constexpr int kQuantBStepX[9] = {34, 32, 33, 36, 33, 35, 33, 36, 32};
constexpr int kQuantBStepY[9] = {2, 1, 0, 0, -1, -2, -6, 5, -3};

// The tube's walls, interrupted where the bulb widens the glass.
constexpr lk::Segment kTubeWalls[] = {
    {100, 50, 100, 163}, {100, 335, 100, 450}, {200, 50, 200, 163}, {200, 335, 200, 450},
    {100, 50, 200, 50},  {100, 450, 200, 450},
};
// The filament's leads down to its two terminals.
constexpr lk::Segment kFilamentLeads[] = {
    {115, 415, 120, 415},
    {115, 415, 115, 480},
    {180, 415, 185, 415},
    {185, 415, 185, 480},
};
constexpr lk::Point kAnodeFace[] = {{115, 180}, {115, 255}, {185, 200}, {185, 180}};
constexpr lk::Point kCavity[] = {{470, 210}, {465, 220}, {470, 240}, {510, 245},
                                 {555, 240}, {555, 213}, {515, 205}, {475, 207}};
constexpr lk::PlacedText kSceneLabels[] = {
    {85, 5, " Röntgenröhre "},
    {15, 100, " Kühlung "},
    {55, 240, "Anode"},
    {15, 400, " Kathode "},
    {450, 40, " Werkstück "},
    {475, 210, " Lunker "},
    {250, 420, " Durchstrahlung mit Röntgenstrahlen "},
    {250, 450, " (schematisch) "},
};

// The film diagram: axes with arrowheads (blackening to the right, height up).
constexpr lk::Segment kFilmAxes[] = {
    {20, 100, 20, 320}, {20, 100, 15, 110}, {20, 100, 25, 110},
    {20, 320, 140, 320}, {130, 325, 140, 320}, {130, 315, 140, 320},
};
// The blackening over the height: even, except for a bulge at the height of
// the cavity, where less material absorbs less radiation.
constexpr lk::Point kBlackeningProfile[] = {{30, 120}, {30, 210}, {80, 215}, {80, 238}, {30, 243}, {30, 300}};

void SetWaveStart(const lk::Form& f, ElectronWave& wave)
{
    for (int i = 0; i < 6; ++i) {
        wave.X[static_cast<std::size_t>(i)] = f.sx(kWaveStartX[i]);
        wave.Y[static_cast<std::size_t>(i)] = f.sy(kWaveStartY[i]);
    }
}

template <std::size_t N>
void DrawDots(lk::Canvas& c, const TFormRoentgen1::Dots<N>& dots, int r)
{
    for (std::size_t i = 0; i < N; ++i)
        c.Ellipse(dots.X[i] - r, dots.Y[i] - r, dots.X[i] + r, dots.Y[i] + r);
}

// Moves a set of dots one step in the self-erasing mode: the dots drawn again
// at their old places vanish, and appear at the new ones; r is the dots' radius.
template <std::size_t N>
void MoveDots(lk::Canvas& c, TFormRoentgen1::Dots<N>& dots, int r, lk::Color colour, const int (&stepX)[N],
              const int (&stepY)[N])
{
    c.Brush = {colour};
    c.Pen.Color = colour;
    c.Pen.Mode = lk::pmNotXor;
    DrawDots(c, dots, r);
    for (std::size_t i = 0; i < N; ++i) {
        dots.X[i] += stepX[i];
        dots.Y[i] += stepY[i];
    }
    DrawDots(c, dots, r);
    c.Pen.Mode = lk::pmCopy;
}

// The wave has reached the anode: each electron releases a quantum where it
// hit, and the first three electrons a second one.
void ReleaseQuanta(const ElectronWave& wave, QuantaFan& fan)
{
    for (std::size_t i = 0; i < 9; ++i) {
        fan.X[i] = wave.X[i % 6];
        fan.Y[i] = wave.Y[i % 6];
    }
}

// Wipes the dots that a wave's first step leaves at the start, above the filament.
void WipeStartArea(const lk::Form& f, lk::Canvas& c)
{
    c.Brush = {clGlass};
    c.Pen.Color = clGlass;
    c.Pen.Mode = lk::pmCopy;
    c.Rectangle(f.sx(120), f.sy(380), f.sx(180), f.sy(398));
}

} // namespace

TFormRoentgen1::TFormRoentgen1()
    : LessonWindow("TFormRoentgen1", Lesson("Durchstrahlung mit Röntgenstrahlen (schematisch)", kAnimationGreen))
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxSchwarz.OnPaint = [this] { PaintBoxSchwarzPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    Stopp1.OnClick = [this] { Stopp1Click(); };
    TimerKathode1.OnTimer = [this] { TimerKathode1Timer(); };
    TimerKathode2.OnTimer = [this] { TimerKathode2Timer(); };
    TimerRoentgen1.OnTimer = [this] { TimerRoentgen1Timer(); };
    TimerRoentgen2.OnTimer = [this] { TimerRoentgen2Timer(); };
}

void TFormRoentgen1::FormCreate()
{
    PaintBoxHaupt.SetBounds(sx(20), sy(10), sx(575), sy(500));
    PaintBoxSchwarz.SetBounds(sx(630), sy(10), sx(150), sy(400));
    StartWaves();
}

// Both electron waves back above the filament; the quanta stay where they are.
void TFormRoentgen1::StartWaves()
{
    Step.DotR = sx(3);
    SetWaveStart(*this, Step.ElecA);
    SetWaveStart(*this, Step.ElecB);
}

void TFormRoentgen1::FormClose()
{
    TimerKathode1.SetEnabled(false);
    TimerKathode2.SetEnabled(false);
    TimerRoentgen1.SetEnabled(false);
    TimerRoentgen2.SetEnabled(false);
}

// The tube and the workpiece (the box has no background: the window colour
// shows around them).
void TFormRoentgen1::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // Glass bulb, the tube painted over its middle, then the tube's walls.
    c.Pen = {lk::clBlack, 3};
    c.Brush = {clGlass};
    c.Ellipse(sx(50), sy(150), sx(250), sy(350));
    c.Pen.Color = clGlass;
    c.Rectangle(sx(100), sy(50), sx(200), sy(450));
    c.Pen.Color = lk::clBlack;
    lk::Lines(c, kTubeWalls, lk::ScalingOf(*this));

    // The filament coil (cathode) with its leads and terminals.
    c.Pen.Color = lk::clRed;
    c.Pen.Width = 1;
    for (int x = 120; x <= 170; x += 10)
        c.Ellipse(sx(x), sy(400), sx(x + 10), sy(430));
    lk::Lines(c, kFilamentLeads, lk::ScalingOf(*this));
    c.Ellipse(sx(110), sy(480), sx(120), sy(490));
    c.Ellipse(sx(180), sy(480), sx(190), sy(490));

    // The inclined anode face, its stem and the cap at the top.
    c.Brush.Color = clAnode;
    c.Pen.Color = lk::clBlue;
    c.Pen.Width = 2;
    c.Polygon(lk::Scaled(kAnodeFace, lk::ScalingOf(*this)));
    c.Brush.Color = clAnodeStem;
    c.Rectangle(sx(120), sy(70), sx(180), sy(180));
    c.Rectangle(sx(100), sy(50), sx(200), sy(70));

    // The workpiece (its right part lies beyond the box) with the cavity.
    c.Pen.Color = lk::clGray;
    c.Pen.Width = 1;
    c.Brush.Color = lk::clSilver;
    c.Rectangle(sx(400), sy(70), sx(600), sy(400));
    c.Brush.Color = lk::clWhite;
    c.Polygon(lk::Scaled(kCavity, lk::ScalingOf(*this)));

    // Labels.
    c.Font.Color = lk::clBlack;
    c.Font.Height = sy(14);
    lk::Texts(c, kSceneLabels, lk::ScalingOf(*this));
}

// The film diagram's sheet and axes; the profile appears once the quanta are through.
void TFormRoentgen1::PaintBoxSchwarzPaint()
{
    lk::Canvas& c = PaintBoxSchwarz.Canvas;
    c.Brush = {lk::clWhite};
    c.Pen = {lk::clBlack, 1};
    c.Rectangle(0, sy(80), PaintBoxSchwarz.Width(), PaintBoxSchwarz.Height());
    lk::Lines(c, kFilmAxes, lk::ScalingOf(*this));
    c.Font.Color = lk::clBlack;
    c.Font.Height = sy(14);
    c.TextOut(sx(40), sy(330), "Schwärzung");
}

// Starts wave A from the cathode (again); dots already drawn stay where they are.
void TFormRoentgen1::Start1Click()
{
    TimerKathode1.SetEnabled(true);
    StartWaves();
}

void TFormRoentgen1::Stopp1Click()
{
    TimerKathode1.SetEnabled(false);
    TimerKathode2.SetEnabled(false);
    TimerRoentgen1.SetEnabled(false);
    TimerRoentgen2.SetEnabled(false);
    Repaint();
}

// Wave A. The checks run in this order, each on the position the previous
// one left.
void TFormRoentgen1::TimerKathode1Timer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // Rising towards the anode.
    if (Step.ElecA.Y[0] > sy(220)) {
        c.Brush.Style = lk::bsClear;
        c.Font.Color = lk::clRed;
        c.Font.Height = sy(24);
        c.TextOut(sx(210), sy(350), " Elektronen ");
        MoveDots(c, Step.ElecA, Step.DotR, lk::clRed, kElectronStepX, kElectronStepY);
    }

    // At the anode: quanta released, the wave starts again at the cathode
    // (its last dots stay, under the first quanta).
    if (Step.ElecA.Y[0] <= sy(220)) {
        ReleaseQuanta(Step.ElecA, Step.QuantA);
        TimerRoentgen1.SetEnabled(true);
        SetWaveStart(*this, Step.ElecA);
    }

    // A little more than a third of the way up: wave B follows.
    if (sy(290) < Step.ElecA.Y[0] && Step.ElecA.Y[0] < sy(300))
        TimerKathode2.SetEnabled(true);

    if (sy(360) < Step.ElecA.Y[0] && Step.ElecA.Y[0] < sy(370))
        WipeStartArea(*this, c);
}

// Wave B: as wave A, without the label and without starting another wave.
void TFormRoentgen1::TimerKathode2Timer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    if (Step.ElecB.Y[0] > sy(220))
        MoveDots(c, Step.ElecB, Step.DotR, lk::clRed, kElectronStepX, kElectronStepY);

    if (Step.ElecB.Y[0] <= sy(220)) {
        ReleaseQuanta(Step.ElecB, Step.QuantB);
        TimerRoentgen2.SetEnabled(true);
        SetWaveStart(*this, Step.ElecB);
    }

    if (sy(360) < Step.ElecB.Y[0] && Step.ElecB.Y[0] < sy(370))
        WipeStartArea(*this, c);
}

// The quanta of wave A fly through the workpiece (those beyond the box are
// clipped); once they are through, the film shows the blackening profile,
// drawn again at every further tick.
void TFormRoentgen1::TimerRoentgen1Timer()
{
    if (Step.QuantA.X[0] < sx(650)) {
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        c.Brush.Style = lk::bsClear;
        c.Font.Color = lk::clBlue;
        c.Font.Height = sy(24);
        c.TextOut(sx(240), sy(120), " Röntgenstrahlen ");
        MoveDots(c, Step.QuantA, Step.DotR, lk::clBlue, kQuantAStepX, kQuantAStepY);
    }

    if (Step.QuantA.X[0] >= sx(600)) {
        lk::Canvas& film = PaintBoxSchwarz.Canvas;
        film.Pen = {lk::clBlack, 2};
        film.Polyline(lk::Scaled(kBlackeningProfile, lk::ScalingOf(*this)));
    }
}

// The quanta of wave B; they stop once beyond the workpiece.
void TFormRoentgen1::TimerRoentgen2Timer()
{
    if (Step.QuantB.X[0] < sx(650))
        MoveDots(PaintBoxHaupt.Canvas, Step.QuantB, Step.DotR, lk::clBlue, kQuantBStepX, kQuantBStepY);
}

} // namespace ndt
