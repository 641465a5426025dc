/*
 * Draws the pulse-echo scene on a form's canvas: the workpiece, the oscilloscope screen, the probe
 * and the couplant, plus the parts a caller animates (trace, echo, dots, flaw). Design coordinates
 * go through the form's sx and sy, but DrawDots and MoveDots take pixels. DrawStaticScene paints
 * the fixed parts and leaves the font height set for later texts. Dots are drawn in pmNotXor mode,
 * so they vanish when drawn again, and MoveDots relies on this. DrawTimeBase lengthens the trace
 * by one pixel per call through the caller's traceLength.
 */
#include "pulseecho.h"

namespace ndt::pulseecho {

namespace {

// Dimension line over the workpiece with arrowheads at both faces.
constexpr Line kThicknessDimension[] = {
    {100, 140, 490, 140},
    {100, 140, 115, 143}, {100, 140, 115, 137},
    {490, 140, 475, 143}, {490, 140, 475, 137},
};

// The workpiece thickness measured on the screen: bar with two end marks.
constexpr Line kScreenThickness[] = {
    {550, 200, 750, 200},
    {550, 190, 550, 210},
    {750, 190, 750, 210},
};

// The transmitted signal: base line, up to the peak and down again.
constexpr Line kTransmittedSignal[] = {
    {535, 400, 548, 400},
    {548, 400, 550, 240},
    {550, 240, 552, 400},
};

// Labels of probe and couplant, left of the workpiece.
struct Text {
    // Design units, scaled by DrawTexts.
    int x, y;
    const char* text;
};
constexpr Text kProbeTexts[] = {
    {10, 100, " Prüfkopf "},
    {10, 120, " = Sender "},
    {10, 155, " + Empfänger "},
};
constexpr Text kCouplantTexts[] = {
    {20, 405, "Kopplungs-"},
    {20, 425, "mittel"},
};

// Uses whatever font the canvas holds; only the positions are scaled.
void DrawTexts(const lk::Form& f, lk::Canvas& c, std::span<const Text> texts)
{
    for (const auto& t : texts)
        c.TextOut(f.sx(t.x), f.sy(t.y), t.text);
}

// Fill and outline share one colour, so the shape shows no border; the pen width is left as it
// was.
void SetBrushAndPen(lk::Canvas& c, lk::Color colour)
{
    c.Brush.Color = colour;
    c.Brush.Style = lk::bsSolid;
    c.Pen.Color = colour;
}

// The oscilloscope screen: gray with a wide black bezel and a black grid.
void DrawOscilloscope(const lk::Form& f, lk::Canvas& c)
{
    c.Brush.Color = clScreen;
    c.Pen.Color = lk::clBlack;
    // The wide pen draws the bezel as the rectangle's outline; it is set back to one unit before
    // the grid, or the grid lines would be just as thick.
    c.Pen.Width = f.sx(15);
    c.Rectangle(f.sx(526), f.sy(170), f.sx(780), f.sy(420));
    c.Pen.Width = f.sx(1);
    // From 550 to 750 in steps of 20 gives 11 lines each way; the horizontal ones run from 530 to
    // 770, inside the bezel.
    for (int x = 550; x <= 750; x += 20) {
        c.MoveTo(f.sx(x), f.sy(170));
        c.LineTo(f.sx(x), f.sy(420));
    }
    for (int y = 200; y <= 400; y += 20) {
        c.MoveTo(f.sx(530), f.sy(y));
        c.LineTo(f.sx(770), f.sy(y));
    }
}

// Probe housing and probe on the left face, with their labels.
void DrawProbe(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clProbeHousing);
    c.Rectangle(f.sx(0), f.sy(250), f.sx(50), f.sy(350));
    SetBrushAndPen(c, clProbe);
    // The probe ends at x 95, which leaves room for the 5-unit couplant strip before the workpiece
    // face at 100.
    c.Rectangle(f.sx(50), f.sy(200), f.sx(95), f.sy(400));
    DrawTexts(f, c, kProbeTexts);
}

// The couplant layer between probe and workpiece, with its label.
void DrawCouplant(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clCouplant);
    DrawTexts(f, c, kCouplantTexts);
    c.Rectangle(f.sx(95), f.sy(200), f.sx(100), f.sy(400));
}

} // namespace

// Each segment has its own MoveTo, so the segments need not join; they are drawn with the current
// pen.
void DrawLines(const lk::Form& f, lk::Canvas& c, std::span<const Line> lines)
{
    for (const auto& l : lines) {
        c.MoveTo(f.sx(l.x1), f.sy(l.y1));
        c.LineTo(f.sx(l.x2), f.sy(l.y2));
    }
}

// Only designX is scaled; traceLength is added in pixels. With ScaleX 1.5, designX 552 and
// traceLength 10, the result is Round(828 + 10) = 838.
int TraceX(const lk::Form& f, double designX, int traceLength) { return lk::Round(f.ScaleX * designX + traceLength); }

void DrawStaticScene(const lk::Form& f, lk::Canvas& c, const std::string& title, int headingHeight)
{
    // Resets the pen mode to pmCopy as well, so a pmNotXor left by DrawDots cannot spoil the
    // static drawing.
    c.Pen = lk::Pen{lk::clBlack, f.sx(1), lk::psSolid, lk::pmCopy};
    DrawWorkpiece(f, c);

    c.Font = lk::Font{kFontFace, headingHeight, false, lk::clBlack};
    c.TextOut(f.sx(10), f.sy(10), title);
    c.TextOut(f.sx(550), f.sy(120), " Oszillographenschirm ");

    // All further texts, also those the ticks draw, keep this height.
    c.Font.Height = f.sx(14);
    DrawThicknessDimension(f, c);

    DrawOscilloscope(f, c);
    DrawProbe(f, c);
    DrawCouplant(f, c);
}

void DrawWorkpiece(const lk::Form& f, lk::Canvas& c)
{
    c.Brush.Color = clWorkpiece;
    c.Brush.Style = lk::bsSolid;
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = f.sx(1);
    // The faces at 100 and 490 are the ends of the thickness dimension.
    c.Rectangle(f.sx(100), f.sy(100), f.sx(490), f.sy(500));
}

void DrawThicknessDimension(const lk::Form& f, lk::Canvas& c)
{
    c.TextOut(f.sx(260), f.sy(120), "Werkstückdicke");
    c.Pen.Color = lk::clBlack;
    DrawLines(f, c, kThicknessDimension);
}

void DrawScreenThickness(const lk::Form& f, lk::Canvas& c) { DrawLines(f, c, kScreenThickness); }

// x and the rows are pixels and are not scaled. The pen stays in pmNotXor, so the caller must
// reset it, as MoveDots does.
void DrawDots(const lk::Form& f, lk::Canvas& c, int x, std::span<const int> rows, int radius)
{
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = f.sx(1);
    c.Pen.Mode = lk::pmNotXor;
    c.Brush.Color = lk::clBlack;
    c.Brush.Style = lk::bsSolid;
    for (int y : rows)
        c.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

// Erases at the old x, shifts x through the reference and draws again. With x 100 and d 5, the
// dots vanish at 100, appear at 105, and x becomes 105.
void MoveDots(const lk::Form& f, lk::Canvas& c, int& x, int d, std::span<const int> rows, int radius)
{
    DrawDots(f, c, x, rows, radius);
    x += d;
    DrawDots(f, c, x, rows, radius);
    c.Pen.Mode = lk::pmCopy;
}

void DrawTrace(const lk::Form& f, lk::Canvas& c, int designX, int traceLength)
{
    c.Pen.Color = clTrace;
    c.Pen.Width = f.sx(3);
    c.Pen.Mode = lk::pmCopy;
    c.MoveTo(f.sx(designX), f.sy(400));
    c.LineTo(TraceX(f, designX, traceLength), f.sy(400));
}

void DrawTimeBase(const lk::Form& f, lk::Canvas& c, int& traceLength)
{
    // Starts at 552, where the transmitted signal's falling edge meets the base line; each call
    // lengthens the trace by one pixel.
    DrawTrace(f, c, 552, traceLength);
    ++traceLength;
}

// Paints the probe over the full width up to 100, then puts the couplant strip back over 95 to
// 100.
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
    DrawLines(f, c, kTransmittedSignal);
}

// Has the transmitted signal's shape and 160-unit height, plus a tail to 572, shifted right by t
// pixels.
void DrawEchoPeak(const lk::Form& f, lk::Canvas& c, int t)
{
    c.Pen.Color = clTrace;
    c.Pen.Width = f.sx(3);
    c.Polyline({{TraceX(f, 549, t), f.sy(400)},
                {TraceX(f, 551, t), f.sy(240)},
                {TraceX(f, 553, t), f.sy(400)},
                {TraceX(f, 572, t), f.sy(400)}});
}

void DrawFlaw(const lk::Form& f, lk::Canvas& c)
{
    SetBrushAndPen(c, clFlaw);
    c.Pen.Width = f.sx(1);
    c.Pen.Mode = lk::pmCopy;
    // The flaw lies inside the workpiece, between the probe face and the back face.
    c.Ellipse(f.sx(319), f.sy(265), f.sx(337), f.sy(335));
}

} // namespace ndt::pulseecho
