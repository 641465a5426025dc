// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMWechsel.h"

#include <cmath>

namespace metallography {

namespace {

using lk::Point;

constexpr lk::Color kLavender = lk::hex(0xBEB7FF);
constexpr lk::Color kChamber = lk::hex(0x74738B); // the specimen chamber's floor
constexpr lk::Color kSE = lk::hex(0x008000);
constexpr lk::Color kBSE = lk::hex(0x0000FF);
constexpr lk::Color kWDX = lk::hex(0xC80000);
constexpr lk::Color kEDX = lk::hex(0x640000);

// The detector names, relative to where each signal ended (x from the centre,
// y from the signal's end point), and the explanation at the bottom (x, and y
// from the box's bottom edge).
struct SignalLabel {
    int dx, dy;
    const char* text;
};
constexpr SignalLabel kSELabels[] = {
    {250, -10, "SE-Detektor"}, {250, 10, "Sekundär-"}, {250, 30, "elektronen"}};
constexpr SignalLabel kBSELabels[] = {{30, -50, "BSE-Detektor"}, {30, -30, "Rückstreuelektronen"}};
constexpr SignalLabel kXRayLabels[] = {{-370, -10, "WDX-Detektor"},
                                       {-370, 80, "charakteristische"},
                                       {-370, 100, "Röntgenstrahlen"},
                                       {-370, 170, "EDX-Detektor"}};
constexpr lk::PlacedText kExplanation[] = {
    {10, 80, "Wechselwirkungen zwischen Elektronen und Probe die von den aufgeführten "},
    {10, 60, "Detektoren gemessen und zur Bilderzeugung und Mikrobereichsanalyse "},
    {10, 40, "genutzt werden"},
};

void Write(lk::Canvas& c, int x, int y, std::span<const SignalLabel> labels)
{
    for (const SignalLabel& l : labels)
        c.TextOut(x + l.dx, y + l.dy, l.text);
}

} // namespace

int TFormREMWechsel::WaveRise(int dx, double slope) { return lk::Round(20 * std::sin(dx / 6.0) + slope * dx); }

TFormREMWechsel::TFormREMWechsel()
    : LessonWindow("TFormREMWechsel", Lesson("Wechselwirkungen zwischen Primärelektronenstrahl und Probe"))
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start.OnClick = [this] { StartClick(); };
    Stopp1.OnClick = [this] { Stopp1Click(); };
    TimerWelle.OnTimer = [this] { TimerWelleTimer(); };
}

void TFormREMWechsel::FormCreate()
{
    PaintBoxHaupt.SetAlignClient(true);
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
}

// The middle of the window, which is the middle of the screen up to 1024 x 768
// pixels; on wider screens the scheme stays in the middle of the capped window.
lk::Point TFormREMWechsel::SchemeCentre() const { return {lk::div(Width(), 2), lk::div(Height(), 2) - 40}; }

void TFormREMWechsel::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int w = PaintBoxHaupt.Width(), h = PaintBoxHaupt.Height();
    const auto [cx, v] = SchemeCentre();

    // The background: a lavender panel, then the colour ramp over all of it.
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {kLavender};
    c.Rectangle(20, 20, w - 20, h - 20);
    PaintRamp(c, w, Height());

    // The chamber's floor and the blue strip below it (the pen keeps the ramp's width).
    c.Pen.Color = lk::clBlack;
    c.Brush.Color = kChamber;
    c.Rectangle(0, v + 120, w, h - 20);
    c.Brush.Color = lk::clBlue;
    c.Rectangle(0, v + 170, w, h);

    // The specimen block in perspective.
    c.Brush.Color = lk::clSilver;
    c.Rectangle(cx - 250, v + 100, cx + 150, v + 170);
    c.Polygon({{cx - 250, v + 100}, {cx - 200, v + 70}, {cx + 200, v + 70}, {cx + 150, v + 100}});
    c.Polygon({{cx + 200, v + 70}, {cx + 200, v + 140}, {cx + 150, v + 170}, {cx + 150, v + 100}});
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.TextOut(cx - 80, v + 120, "Probe");

    // The pole piece of the objective lens above it.
    c.Brush = {lk::clSilver};
    c.Polygon({{cx - 50, 30}, {cx + 50, 30}, {cx + 10, 65}, {cx - 10, 65}});
    c.Ellipse(cx - 50, 20, cx + 50, 40);
    c.Ellipse(cx - 10, 65, cx + 10, 70);
    c.Rectangle(cx - 50, 0, cx + 50, 30);
    c.Pen.Color = lk::clSilver;
    c.Rectangle(cx - 45, 0, cx + 45, 30);
    c.Pen.Color = lk::clBlack;
}

void TFormREMWechsel::ResetRun()
{
    TimerWelle.SetEnabled(false);
    Step = {.BeamEndY = kBeamEndY};
}

void TFormREMWechsel::StartClick() { TimerWelle.SetEnabled(true); }

void TFormREMWechsel::Stopp1Click()
{
    Repaint();
    ResetRun();
}

void TFormREMWechsel::FormClose() { ResetRun(); }

// One tick: the beam grows until it reaches the specimen's top face; from the
// tick it arrives the four signals spread for 24 ticks; once they have arrived
// every tick names the detectors (again).
void TFormREMWechsel::TimerWelleTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Point centre = SchemeCentre();
    c.Pen.Width = 20;
    c.Font.Color = lk::clBlack;
    c.Pen.Color = lk::clYellow;
    if (Step.BeamEndY <= centre.y + 70)
        GrowBeam(centre);
    if (Step.BeamEndY > centre.y + 70 && Step.SeDY < kSignalRise)
        SpreadSignals(centre);
    if (Step.SeDY == kSignalRise)
        NameDetectors(centre);
}

// The beam grows 10 pixels down; its name appears once, when its end reaches 80.
void TFormREMWechsel::GrowBeam(lk::Point centre)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    int& y = Step.BeamEndY;
    lk::Line(c, centre.x, y, centre.x, y + 10);
    y += 10;
    if (y == 80) {
        c.Brush.Style = lk::bsClear;
        c.Font.Height = 28;
        c.Font.Color = lk::clYellow;
        c.TextOut(centre.x + 100, 10, "Primärelektronenstrahl");
    }
}

// The four signals leave the impact point: secondary electrons up to the
// right at 45 degrees, backscattered electrons more steeply, and two X-ray
// waves up to the left, the one to the WDX detector steeper than the one to
// the EDX detector.
void TFormREMWechsel::SpreadSignals(lk::Point centre)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int x = centre.x, y = Step.BeamEndY;
    Steps& s = Step;
    c.Pen.Width = 10;

    c.Pen.Color = kSE;
    lk::Line(c, x + s.SeDX, y - s.SeDY, x + s.SeDX + 10, y - s.SeDY - 10);
    s.SeDX += 10;
    s.SeDY += 10;

    c.Pen.Color = kBSE;
    lk::Line(c, x + s.BseDX, y - s.BseDY, x + s.BseDX + 5, y - s.BseDY - 10);
    s.BseDX += 5;
    s.BseDY += 10;

    c.Pen.Color = kWDX;
    c.MoveTo(x - s.WdxDX, y - s.WdxDY);
    s.WdxDX += 10;
    s.WdxDY = WaveRise(s.WdxDX, 1.2);
    c.LineTo(x - s.WdxDX, y - s.WdxDY);

    c.Pen.Color = kEDX;
    c.MoveTo(x - s.EdxDX, y - s.EdxDY);
    s.EdxDX += 10;
    s.EdxDY = WaveRise(s.EdxDX, 0.5);
    c.LineTo(x - s.EdxDX, y - s.EdxDY);
}

// The signals have arrived: the detectors' names at their ends, and the
// explanation at the bottom, in white.
void TFormREMWechsel::NameDetectors(lk::Point centre)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int y = Step.BeamEndY;
    c.Font.Color = lk::clWhite;
    c.Font.Height = 16;
    Write(c, centre.x, y - Step.SeDY, kSELabels);
    Write(c, centre.x, y - Step.BseDY, kBSELabels);
    Write(c, centre.x, y - Step.WdxDY, kXRayLabels);
    const int bottom = PaintBoxHaupt.Height();
    for (const lk::PlacedText& t : kExplanation)
        c.TextOut(t.x, bottom - t.y, t.text);
}

} // namespace metallography
