// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEDXWEg.h"

#include <cmath>
#include <span>

namespace metallography {

namespace {

constexpr lk::Color clDetectorGreen = lk::hex(0x008000);

// The outlines of the static scene (design units).
constexpr lk::Point kSpecimenTop[] = {{20, 450}, {120, 450}, {160, 420}, {60, 420}};
constexpr lk::Point kSpecimenSide[] = {{120, 450}, {120, 500}, {160, 470}, {160, 420}};
constexpr lk::Point kPolePiece[] = {{40, 30}, {140, 30}, {100, 105}, {80, 105}};
constexpr lk::Point kDetectorHead[] = {{250, 180}, {320, 180}, {320, 260}, {260, 325}, {200, 260}, {250, 210}};
constexpr lk::Point kCrystal[] = {{257, 321}, {224, 298}, {205, 265}};
constexpr lk::Point kAmplifier[] = {{420, 220}, {345, 185}, {345, 255}};

// The signal from the detector through amplifier, converter and analyser to
// the display; while the spectrum grows it is drawn over in red, its last
// piece only up to the display.
constexpr lk::Segment kSignal[] = {{320, 220, 340, 220}, {420, 220, 440, 220}, {440, 220, 440, 370},
                                   {495, 395, 550, 395}, {610, 365, 610, 337}};
constexpr lk::Segment kSignalLive[] = {{320, 220, 340, 220}, {420, 220, 440, 220}, {440, 220, 440, 370},
                                       {495, 395, 550, 395}, {610, 365, 610, 357}};

constexpr lk::PlacedText kAxisLabels[] = {{470, 310, "0"}, {528, 310, "2"}, {587, 310, "4"}, {644, 310, "6"},
                                          {700, 310, "8"}, {580, 330, "Energie / keV"}, {460, 20, "Intensität"}};
constexpr lk::PlacedText kPartLabels[] = {
    {200, 10, "flüssiger Stickstoff"}, {240, 220, "EDX-"},       {230, 240, "Detektor"},
    {50, 460, "Probe"},                {340, 160, "Verstärker"}, {390, 430, "AD-Wandler"},
    {540, 430, "Vielkanalanalysator"},
};

// The spectrum's bars in drawing order: x (design units) and how many pixels
// they grow per red tick; each group is followed by its labels.
struct Bar {
    int x, step;
};
struct PeakGroup {
    std::span<const Bar> bars;
    std::span<const lk::PlacedText> labels;
};
constexpr Bar kFeKa[] = {{666, 20}, {668, 16}, {664, 16}, {670, 12}, {662, 12}, {672, 8}, {660, 8}};
constexpr Bar kFeKb[] = {{686, 4}, {688, 3}, {684, 3}, {690, 2}, {682, 2}, {692, 1}, {680, 1}};
constexpr Bar kCrKa[] = {{626, 8}, {628, 6}, {624, 6}, {630, 4}, {622, 4}, {632, 2}, {620, 2}};
constexpr Bar kCrKb[] = {{646, 2}, {648, 1}, {644, 1}};
constexpr Bar kLa[] = {{494, 4}, {496, 2}, {502, 2}};
constexpr lk::PlacedText kFeKaLabel[] = {{660, 40, "Kalpha(Fe)"}};
constexpr lk::PlacedText kFeKbLabel[] = {{680, 90, "Kbeta(Fe)"}};
constexpr lk::PlacedText kCrKaLabel[] = {{570, 40, "Kalpha(Cr)"}};
constexpr lk::PlacedText kCrKbLabel[] = {{600, 90, "Kbeta(Cr)"}};
constexpr lk::PlacedText kLaLabels[] = {{480, 40, "Lalpha(Fe)"}, {490, 90, "Lalpha(Cr)"}};
constexpr PeakGroup kGroups[] = {
    {kFeKa, kFeKaLabel}, {kFeKb, kFeKbLabel}, {kCrKa, kCrKaLabel}, {kCrKb, kCrKbLabel}, {kLa, kLaLabels}};

} // namespace

TFormEDXWEg::TFormEDXWEg() : lk::Form("TFormEDXWEg")
{
    OnCreate = [this] { FormCreate(); };
    // The bubbles rise while the window is open; closing stops everything
    // and puts every row back at the bottom of the dewar.
    OnActivate = [this] {
        if (!TimerN1.Enabled())
            TimerN1.SetEnabled(true);
    };
    OnClose = [this] {
        ResetRun();
        Step.BubbleY.fill(kBubbleStart);
        for (lk::Timer* t : {&TimerStrahl, &TimerQuREd, &TimerQuYell, &TimerN1, &TimerN2, &TimerN3})
            t->SetEnabled(false);
    };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { TimerStrahl.SetEnabled(true); };
    NeuZeichnen1.OnClick = [this] {
        Repaint();
        Step.BubbleY.fill(kBubbleStart);
        ResetRun();
    };
    TimerStrahl.OnTimer = [this] { TimerStrahlTimer(); };
    TimerQuREd.OnTimer = [this] { TimerQuREdTimer(); };
    TimerQuYell.OnTimer = [this] { TimerQuYellTimer(); };
    TimerN1.OnTimer = [this] {
        Bubbles(0);
        if (Step.BubbleY[0] <= 110)
            TimerN2.SetEnabled(true);
    };
    TimerN2.OnTimer = [this] {
        Bubbles(1);
        if (Step.BubbleY[1] <= 110)
            TimerN3.SetEnabled(true);
    };
    TimerN3.OnTimer = [this] { Bubbles(2); };
}

void TFormEDXWEg::FormCreate()
{
    SetCaption("Schematische Darstellung EDX");
    SetColor(lk::clYellow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(780), sy(500));
    PaintBoxN.SetBounds(sx(250), sy(55), sx(70), sy(130));
}

// The beam, the wave and the spectrum back to the start (the bubbles go on).
void TFormEDXWEg::ResetRun()
{
    Step.BeamEndY = 0;
    Step.PeakOffset.fill(0);
    TimerStrahl.SetEnabled(false);
    TimerQuREd.SetEnabled(false);
    TimerQuYell.SetEnabled(false);
}

void TFormEDXWEg::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    c.Pen = {lk::clBlack, 1};

    // The specimen block.
    c.Brush = {lk::hex(0x808080)};
    c.Rectangle(sx(20), sy(450), sx(120), sy(500));
    c.Polygon(lk::Scaled(kSpecimenTop, s));
    c.Polygon(lk::Scaled(kSpecimenSide, s));

    // The objective's pole piece; its inner outline is covered in grey.
    c.Brush.Color = lk::clSilver;
    c.Polygon(lk::Scaled(kPolePiece, s));
    c.Ellipse(sx(40), sy(20), sx(140), sy(40));
    c.Ellipse(sx(80), sy(105), sx(100), sy(110));
    c.Rectangle(sx(40), sy(0), sx(140), sy(30));
    c.Pen.Color = lk::clSilver;
    c.Rectangle(sx(41), sy(0), sx(139), sy(30));
    c.Pen.Color = lk::clBlack;

    // The detector head with its crystal, and the dewar of liquid nitrogen.
    c.Polygon(lk::Scaled(kDetectorHead, s));
    c.Pen = {clDetectorGreen, 16};
    c.Polyline(lk::Scaled(kCrystal, s));
    c.Pen = {lk::clBlack, 1};
    c.Brush.Color = lk::clBlue;
    c.Rectangle(sx(250), sy(50), sx(320), sy(180));
    c.Ellipse(sx(250), sy(40), sx(320), sy(60));
    c.Ellipse(sx(250), sy(170), sx(320), sy(190));

    // Amplifier, AD converter and multichannel analyser, and the signal lines.
    c.Pen = {clDetectorGreen, 7};
    c.Brush.Color = lk::hex(0x50C300);
    c.Polygon(lk::Scaled(kAmplifier, s));
    c.Rectangle(sx(390), sy(370), sx(495), sy(420));
    c.Rectangle(sx(550), sy(370), sx(665), sy(420));
    c.Pen = {lk::clBlack, 1};
    lk::Lines(c, kSignal, s);

    // The display.
    c.Brush.Color = lk::clRed;
    c.Rectangle(sx(450), sy(20), sx(790), sy(360));
    c.Brush.Color = lk::clWhite;
    c.Rectangle(sx(470), sy(40), sx(760), sy(300));

    c.Brush.Style = lk::bsClear;
    c.Font.Height = sy(16);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kAxisLabels, s);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kPartLabels, s);
}

// The beam grows 10 pixels a tick down to the specimen; there the X-rays start.
void TFormEDXWEg::TimerStrahlTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen.Width = 10;
    c.Font.Color = lk::clRed;
    c.Font.Height = sy(16);
    c.TextOut(sx(100), sy(120), "Elektronenstrahl");
    c.Pen.Color = lk::clRed;
    if (Step.BeamEndY <= sy(425)) {
        lk::Line(c, {sx(90), Step.BeamEndY}, {sx(90), Step.BeamEndY + 10});
        Step.BeamEndY += 10;
    }
    if (Step.BeamEndY >= sy(425)) {
        TimerStrahl.SetEnabled(false);
        TimerQuREd.SetEnabled(true);
    }
}

// The wave from the beam's impact point up to the detector crystal.
void TFormEDXWEg::DrawWave(lk::Color colour)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {colour, 5};
    int y = 410;
    for (int i = 115; i <= 200; ++i) {
        const int next = lk::Round(15 * std::sin(i / 4.0) + 520 - i);
        lk::Line(c, {sx(i), sy(y)}, {sx(i), sy(next)});
        y = next;
    }
}

// A red tick: the wave and the signal in red, and every bar grows by its
// step; then the wave turns yellow for half a second.
void TFormEDXWEg::TimerQuREdTimer()
{
    if (SpectrumDone()) {
        TimerQuREd.SetEnabled(false);
        return;
    }
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    c.Pen.Width = 10;
    c.Font.Color = lk::clRed;
    c.Font.Height = sy(16);
    c.Pen.Color = lk::clRed;
    c.TextOut(sx(180), sy(360), "charakteristische");
    c.TextOut(sx(180), sy(380), "Röntgenstrahlung");
    DrawWave(lk::clRed);
    lk::Lines(c, kSignalLive, s);

    c.Pen.Width = 4;
    size_t k = 0;
    for (const PeakGroup& g : kGroups) {
        for (const Bar& b : g.bars) {
            lk::Line(c, {sx(b.x), sy(300)}, {sx(b.x), lk::Round(ScaleY * 300 + Step.PeakOffset[k])});
            Step.PeakOffset[k] -= b.step;
            ++k;
        }
        lk::Texts(c, g.labels, s);
    }
    TimerQuYell.SetEnabled(true);
    TimerQuREd.SetEnabled(false);
}

// A yellow tick: the wave flashes yellow while the spectrum still grows;
// once it is complete the wave stays red and the run is over.
void TFormEDXWEg::TimerQuYellTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen.Width = 10;
    c.Font.Color = lk::clBlack;
    if (!SpectrumDone())
        DrawWave(lk::hex(0xFFE900));
    TimerQuYell.SetEnabled(false);
    if (SpectrumDone())
        DrawWave(lk::clRed);
    else
        TimerQuREd.SetEnabled(true);
}

// One step of bubble row `row`: each bubble (a white dot) rises 2 pixels and
// a blue dot repaints the liquid behind it; the row is staggered. At the top
// the row starts again from the bottom.
void TFormEDXWEg::Bubbles(size_t row)
{
    lk::Canvas& c = PaintBoxN.Canvas;
    const int x = Step.BubbleX;
    int& y = Step.BubbleY[row];
    c.Pen = {lk::clWhite, 1};
    c.Brush = {lk::clWhite};
    auto dot = [&](lk::Color colour, int left, int top) {
        c.Pen.Color = colour;
        c.Brush.Color = colour;
        c.Ellipse(left, top, left + 2, top + 2);
    };
    if (y >= 0) {
        dot(lk::clWhite, x, y - 2);
        y -= 2;
        dot(lk::clBlue, x, y + 2);
        for (int a : {10, 30, 50, 70}) {
            dot(lk::clWhite, x + a, y - 12);
            dot(lk::clBlue, x + a, y - 8);
        }
        for (int a : {20, 40, 60}) {
            dot(lk::clWhite, x + a, y - 2);
            dot(lk::clBlue, x + a, y + 2);
        }
    }
    if (y <= 0) {
        y = kBubbleStart;
        c.Pen.Color = lk::clBlue;
        c.Brush.Color = lk::clBlue;
        c.Rectangle(0, 0, PaintBoxN.Width(), 3);
    }
}

} // namespace metallography
