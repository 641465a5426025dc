// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulseecho.h"

namespace ndt {

namespace pulseecho {

namespace {

// The transmitted signal: base line, up to the peak and down again.
constexpr lk::Segment kTransmittedSignal[] = {
    {535, 400, 548, 400},
    {548, 400, 550, 240},
    {550, 240, 552, 400},
};

// Labels of probe and couplant, left of the workpiece.
constexpr lk::PlacedText kProbeTexts[] = {
    {10, 100, " Prüfkopf "},
    {10, 120, " = Sender "},
    {10, 155, " + Empfänger "},
};
// Written by DrawCouplant at their design positions, scaled with the form, before the couplant
// strip is painted.
constexpr lk::PlacedText kCouplantTexts[] = {
    {20, 405, "Kopplungs-"},
    {20, 425, "mittel"},
};

// The screen of the pulse-echo scene.
constexpr lk::Point kScreenCorner{526, 170};

// Fills and outlines in one colour, so the rectangles drawn next show no border line of another
// colour.
void SetBrushAndPen(lk::Canvas& c, lk::Color colour)
{
    c.Brush = {colour};
    c.Pen.Color = colour;
}

// Probe housing and probe on the left face, with their labels.
void DrawProbe(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clProbeHousing);
    c.Rectangle(f.sx(0), f.sy(250), f.sx(50), f.sy(350));
    SetBrushAndPen(c, clProbe);
    // The probe ends at design x 95, where the couplant strip from 95 to 100 begins.
    c.Rectangle(f.sx(50), f.sy(200), f.sx(95), f.sy(400));
    lk::Texts(c, kProbeTexts, lk::ScalingOf(f));
}

// The couplant layer between probe and workpiece, with its label.
void DrawCouplant(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clCouplant);
    lk::Texts(c, kCouplantTexts, lk::ScalingOf(f));
    c.Rectangle(f.sx(95), f.sy(200), f.sx(100), f.sy(400));
}

} // namespace

// Maps a design x to pixels and then shifts it right by traceLength pixels, unscaled because the
// time base grows one pixel per call; with ScaleX 1.5, designX 552 and traceLength 40 it gives
// round(828 + 40) = 868.
int TraceX(const lk::Form& f, double designX, int traceLength) { return lk::Round(f.ScaleX * designX + traceLength); }

void DrawStaticScene(const lk::Form& f, lk::Canvas& c, const std::string& title, int headingHeight)
{
    c.Pen = {lk::clBlack, f.sx(1)};
    DrawWorkpiece(f, c);

    c.Font = lk::Font{kFontFace, headingHeight, false, lk::clBlack};
    c.TextOut(f.sx(10), f.sy(10), title);
    c.TextOut(f.sx(550), f.sy(120), " Oszillographenschirm ");

    // All further texts, also those the ticks draw, keep this height.
    c.Font.Height = f.sx(14);
    DrawThicknessDimension(f, c);

    // DrawOscilloscope sets only the pen, so this brush fills the screen.
    c.Brush.Color = clScreen;
    DrawOscilloscope(f, c, kScreenCorner);
    DrawProbe(f, c);
    DrawCouplant(f, c);
}

// A bezel 254 by 250 design units drawn with a pen sx(15) wide, filled by the caller's brush, then
// 11 vertical grid lines (x0+24 to x0+224) and 11 horizontal ones (y0+30 to y0+230), 20 units
// apart.
void DrawOscilloscope(const lk::Form& f, lk::Canvas& c, lk::Point corner)
{
    const int x0 = corner.x, y0 = corner.y;
    c.Pen = {lk::clBlack, f.sx(15)};
    c.Rectangle(f.sx(x0), f.sy(y0), f.sx(x0 + 254), f.sy(y0 + 250));
    c.Pen.Width = f.sx(1);
    for (int x = x0 + 24; x <= x0 + 224; x += 20)
        lk::Line(c, f.sx(x), f.sy(y0), f.sx(x), f.sy(y0 + 250));
    for (int y = y0 + 30; y <= y0 + 230; y += 20)
        lk::Line(c, f.sx(x0 + 4), f.sy(y), f.sx(x0 + 244), f.sy(y));
}

// Covers the whole workpiece from 100 to 490 by 100 to 500, so repainting it also wipes any dots
// drawn on it.
void DrawWorkpiece(const lk::Form& f, lk::Canvas& c)
{
    c.Brush = {clWorkpiece};
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = f.sx(1);
    c.Rectangle(f.sx(100), f.sy(100), f.sx(490), f.sy(500));
}

void DrawThicknessDimension(const lk::Form& f, lk::Canvas& c)
{
    c.TextOut(f.sx(260), f.sy(120), "Werkstückdicke");
    c.Pen.Color = lk::clBlack;
    DrawDimension(f, c, 100, 490, 140);
}

void DrawScreenThickness(const lk::Form& f, lk::Canvas& c) { DrawScreenBar(f, c, 550, 750, 200); }

// A line from x1 to x2 with an arrowhead at each end, two strokes reaching 15 units inward and 3
// up or down; all values are design units.
void DrawDimension(const lk::Form& f, lk::Canvas& c, int x1, int x2, int y)
{
    const lk::Segment lines[] = {
        {x1, y, x2, y},
        {x1, y, x1 + 15, y + 3}, {x1, y, x1 + 15, y - 3},
        {x2, y, x2 - 15, y + 3}, {x2, y, x2 - 15, y - 3},
    };
    lk::Lines(c, lines, lk::ScalingOf(f));
}

// A line with end ticks reaching 10 design units above and below it.
void DrawScreenBar(const lk::Form& f, lk::Canvas& c, int x1, int x2, int y)
{
    const lk::Segment lines[] = {
        {x1, y, x2, y},
        {x1, y - 10, x1, y + 10},
        {x2, y - 10, x2, y + 10},
    };
    lk::Lines(c, lines, lk::ScalingOf(f));
}

// x, the rows and the radius are already pixels. NotXor mode makes a second draw at the same place
// restore the pixels beneath; the mode stays set for the caller.
void DrawDots(const lk::Form& f, lk::Canvas& c, int x, std::span<const int> rows, int radius)
{
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = f.sx(1);
    c.Pen.Mode = lk::pmNotXor;
    c.Brush = {lk::clBlack};
    for (int y : rows)
        c.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void MoveDots(const lk::Form& f, lk::Canvas& c, int& x, int d, std::span<const int> rows, int radius)
{
    // Erases the dots at the old x; on the very first move nothing is there yet, so this draw
    // leaves inverted dots behind.
    DrawDots(f, c, x, rows, radius);
    x += d;
    DrawDots(f, c, x, rows, radius);
    // Back to copy mode so that later drawing in the same tick paints normally.
    c.Pen.Mode = lk::pmCopy;
}

void DrawTrace(const lk::Form& f, lk::Canvas& c, int designX, int traceLength)
{
    c.Pen = {clTrace, f.sx(3)};
    // Each tick draws a slightly longer line from the same start, covering the previous one.
    lk::Line(c, f.sx(designX), f.sy(400), TraceX(f, designX, traceLength), f.sy(400));
}

// The one counter serves the outgoing pulse and the echo, so the time base grows over the whole
// round trip; at scale 1 the pulse moves 100 times (90 to 490) and the echo 99 times (490 to 94),
// giving 199.
void DrawTimeBase(const lk::Form& f, lk::Canvas& c, int& traceLength)
{
    DrawTrace(f, c, 552, traceLength);
    ++traceLength;
}

// Covers probe and couplant (50 to 100), wiping dots left over the probe; the couplant is then
// painted again in its own colour.
void RepaintProbe(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clProbe);
    c.Pen.Width = f.sx(1);
    c.Rectangle(f.sx(50), f.sy(200), f.sx(100), f.sy(400));
    SetBrushAndPen(c, clCouplant);
    c.Rectangle(f.sx(95), f.sy(200), f.sx(100), f.sy(400));
}

void DrawTransmittedSignal(const lk::Form& f, lk::Canvas& c)
{
    c.Pen.Color = clTrace;
    c.Pen.Width = f.sx(3);
    lk::Lines(c, kTransmittedSignal, lk::ScalingOf(f));
}

void DrawEchoPeak(const lk::Form& f, lk::Canvas& c, int t)
{
    c.Pen.Color = clTrace;
    c.Pen.Width = f.sx(3);
    // At scale 1 with t = 199 the peak tip lies at x 750, inside the screen from 526 to 780.
    c.Polyline({{TraceX(f, 549, t), f.sy(400)},
                {TraceX(f, 551, t), f.sy(240)},
                {TraceX(f, 553, t), f.sy(400)},
                {TraceX(f, 572, t), f.sy(400)}});
}

void DrawFlaw(const lk::Form& f, lk::Canvas& c)
{
    c.Brush = {clFlaw};
    c.Pen = {clFlaw, f.sx(1)};
    // Pen and brush share the colour, so the flaw has no outline.
    c.Ellipse(f.sx(319), f.sy(265), f.sx(337), f.sy(335));
}

} // namespace pulseecho

namespace pe = pulseecho;

PulseEchoWindow::PulseEchoWindow(const char* className, const PulseEchoScene& scene)
    : LessonWindow(className, Lesson(scene.caption, kAnimationGreen)), scene_(scene)
{
    // Every activation resets the step state.
    OnActivate = [this] { StartRun(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    NeuerImpuls1.OnClick = [this] { NeuerImpuls1Click(); };
    TimerImpuls.OnTimer = [this] { Tick(); };
}

// The corner is a fixed pixel offset; only the size is scaled.
void PulseEchoWindow::FormCreate() { PaintBoxHaupt.SetBounds(5, 5, sx(scene_.boxWidth), sy(500)); }

void PulseEchoWindow::FormClose()
{
    // Leaves the window stopped with fresh values for its next opening.
    StartRun();
    NeuerImpuls1.SetEnabled(true);
    TimerImpuls.SetEnabled(false);
}

void PulseEchoWindow::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    pe::DrawStaticScene(*this, c, scene_.title, sx(scene_.headingHeight));
    // Runs after the static scene, so whatever a derived window adds survives every repaint.
    PaintOverScene(c);
}

void PulseEchoWindow::NeuerImpuls1Click()
{
    // The repaint restores the static scene; the timer starts only once the step values are fresh.
    Repaint(); // wipes the previous run
    StartRun();
    TimerImpuls.SetEnabled(true);
}

PulseSteps PulseEchoWindow::StartValues() const
{
    PulseSteps s;
    s.DotRadius = sx(5);
    // Nine rows 20 units apart, from sy(220) to sy(380).
    for (int i = 0; i < 9; ++i)
        s.RowY[static_cast<size_t>(i)] = sy(220 + 20 * i);
    s.PulseX = sx(90);
    s.EchoX = sx(490);
    s.TraceLength = 0;
    return s;
}

void PulseEchoWindow::SendStep(PulseSteps& s, std::span<const int> rows)
{
    if (s.PulseX < sx(490)) {
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(1), sy(138), "sendet Impuls");
        pe::MoveDots(*this, c, s.PulseX, +4, rows, s.DotRadius);
        pe::DrawTimeBase(*this, c, s.TraceLength);
    }
}

// Always on a tick whose SendStep has just set the blue font.
void PulseEchoWindow::TransmitStep(const PulseSteps& s)
{
    // PulseX has already moved this tick; at scale 1 this holds for x = 102, 106 and 110, three
    // ticks.
    if (sx(100) < s.PulseX && s.PulseX <= sx(110)) {
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        pe::RepaintProbe(*this, c);
        pe::DrawTransmittedSignal(*this, c);
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(510), sy(430), " Eingangssignal ");
        // Re-enabled by EndRun or on closing, so a new pulse cannot start mid-run.
        NeuerImpuls1.SetEnabled(false);
    }
}

void PulseEchoWindow::EchoStep(PulseSteps& s, std::span<const int> rows)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    // No bound check here: the callers gate it on the pulse having reached the back wall.
    pe::MoveDots(*this, c, s.EchoX, -4, rows, s.DotRadius);
    pe::DrawTimeBase(*this, c, s.TraceLength);
}

void PulseEchoWindow::ReceiveEcho(const PulseSteps& s)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    pe::RepaintProbe(*this, c);
    pe::DrawEchoPeak(*this, c, s.TraceLength);
}

void PulseEchoWindow::EndRun()
{
    // Stops the animation; another run needs the menu item again.
    NeuerImpuls1.SetEnabled(true);
    TimerImpuls.SetEnabled(false);
}

} // namespace ndt
