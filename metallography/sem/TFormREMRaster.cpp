// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMRaster.h"

#include <algorithm>

namespace metallography {

namespace {

constexpr int kFirstDX = TFormREMRaster::kFirstDX;
constexpr int kLastDX = 45; // the beam spot's offset at the right end of an odd line
constexpr int kLines = 10;  // lines per picture, one cover strip each

// Names of the parts of the column, detector and screen (design units).
constexpr lk::PlacedText kSceneLabels[] = {
    {130, 466, "Probe"},          {20, 15, "Elektronen-"},       {20, 35, "kanone"},
    {20, 85, "Streublende"},      {20, 140, "Spule"},            {20, 375, "Ablenkspule"},
    {20, 400, "Aperturblende"},   {310, 20, "Ablenkeinheit"},    {345, 270, "SE-Detektor"},
    {580, 310, "Signalverstärker"},
};

// Outlines in design units: the specimen block's top and side faces, the
// objective cone, the cathode, the SE detector and the source cone of the beam.
constexpr lk::Point kBlockTop[] = {{70, 450}, {270, 450}, {310, 420}, {110, 420}};
constexpr lk::Point kBlockSide[] = {{270, 450}, {270, 500}, {310, 470}, {310, 420}};
constexpr lk::Point kObjectiveCone[] = {{140, 370}, {240, 370}, {220, 405}, {160, 405}};
constexpr lk::Point kCathode[] = {{160, 30}, {220, 30}, {200, 50}, {180, 50}};
constexpr lk::Point kDetector[] = {{320, 280}, {460, 220}, {460, 325}, {380, 355}};
constexpr lk::Point kSourceCone[] = {{185, 40}, {200, 90}, {170, 90}};

// Lines of the column (design units): the objective's red edges, the grey
// column walls and the red wires from the column over the deflection unit to
// the display screen.
constexpr lk::Segment kObjectiveEdges[] = {{142, 373, 160, 405}, {238, 373, 220, 405}};
constexpr lk::Segment kColumnWalls[] = {{238, 373, 238, 22}, {141, 373, 141, 22}};
constexpr lk::Segment kWires[] = {{141, 22, 300, 22}, {450, 22, 620, 22}, {620, 22, 620, 40}};

// What the ticks write beside the beam.
constexpr lk::PlacedText kBeamLabels[] = {
    {110, -2, "Elektronenstrahl"},
    {320, 355, "Elektronen"},
    {320, 380, "die der Sekundärelektronen-Detektor"},
    {320, 405, "aufnimmt"},
};

} // namespace

TFormREMRaster::TFormREMRaster()
    : LessonWindow("TFormREMRaster", Lesson("Strahlengang beim Rasterelektronenmikroskop", lk::clYellow))
{
    // At program start the scan is Steps{}; the creation handler sets it to its start.
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    Stopp1.OnClick = [this] { Stopp1Click(); };
    TimerRast1.OnTimer = [this] { TimerRast1Timer(); };
}

void TFormREMRaster::FormCreate()
{
    SetWindowState(lk::wsMaximized);

    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    PaintBoxHaupt.SetBounds(8, 2, sx(778), sy(500));
    // The beam overlay lies a few pixels right of and below the static scene.
    PaintBoxBeam.SetBounds(14, 5, sx(778), sy(500));

    // The micrograph on the display screen; the larger picture from 1024 pixels on.
    ImageBild.SetBounds(sx(505), sy(50), sx(250), sy(175));
    ImageBild.SetPicture(lk::LoadPicture("metallography", lk::Screen::Width() <= 800 ? "TFormREMRaster.ImageBild"
                                                                                     : "TFormREMRaster.ImageBild1024"));

    // Ten white strips over the picture, together a little taller than it.
    for (lk::Shape* s : strips_) {
        s->SetBrushColor(lk::clWhite);
        s->SetPenColor(lk::clBlack);
    }
    ResetScan();
}

// Back to the start: beam at the left end of the first line, the picture
// covered by all ten strips.
void TFormREMRaster::ResetScan()
{
    Step = {.StripW = ImageBild.Width(), .StripFullW = ImageBild.Width()};
    const int h = lk::Round(ScaleY * 176 / 10);
    for (int k = 1; k <= kLines; ++k)
        Strip(k).SetBounds(ImageBild.Left(), ImageBild.Top() + (k - 1) * h, Step.StripFullW, h);
}

void TFormREMRaster::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    c.Pen = {lk::clBlack, 1};
    c.Brush = {lk::clSilver};

    // The specimen block in perspective, and the scanned field on its top face
    // (the field's x in pixels from Round(155 x ScaleX), like the beam spot).
    c.Rectangle(sx(70), sy(450), sx(270), sy(500));
    c.Polygon(lk::Scaled(kBlockTop, s));
    c.Polygon(lk::Scaled(kBlockSide, s));
    c.Brush.Color = lk::hex(0x6F0000);
    const int fieldX = lk::Round(ScaleX * 155);
    c.Polygon({{fieldX + 20, sy(437)}, {fieldX + 45, sy(437)}, {fieldX + 55, sy(422)}, {fieldX + 30, sy(422)}});

    // Objective cone, the column and its top.
    c.Brush.Color = lk::clSilver;
    c.Pen.Color = lk::clRed;
    c.Polygon(lk::Scaled(kObjectiveCone, s));
    c.Pen.Width = 1;
    c.Rectangle(sx(140), sy(20), sx(240), sy(373));
    c.Ellipse(sx(140), sy(10), sx(240), sy(30));

    // Apertures in blue; the objective's red edges; deflection coil and coil
    // as pairs of thick red rings.
    c.Pen.Color = lk::clBlue;
    c.Pen.Width = 5;
    c.Ellipse(sx(160), sy(403), sx(220), sy(408));
    c.Ellipse(sx(160), sy(95), sx(220), sy(100));
    lk::Line(c, s({143, 97}), s({237, 97}));
    c.Pen.Color = lk::clRed;
    c.Pen.Width = 7;
    lk::Lines(c, kObjectiveEdges, s);
    c.Pen.Width = 10;
    c.Ellipse(sx(149), sy(370), sx(231), sy(390));
    c.Ellipse(sx(149), sy(360), sx(231), sy(380));
    c.Ellipse(sx(149), sy(150), sx(231), sy(170));
    c.Ellipse(sx(149), sy(140), sx(231), sy(160));

    // The cathode, yellow (outlined with the pen width still set).
    c.Brush.Color = lk::clYellow;
    c.Pen.Color = lk::clYellow;
    c.Polygon(lk::Scaled(kCathode, s));

    // Grey column walls; red wires to the red deflection unit.
    c.Brush.Color = lk::clRed;
    c.Pen.Color = lk::hex(0x808080);
    c.Pen.Width = 15;
    lk::Lines(c, kColumnWalls, s);
    c.Pen.Color = lk::clRed;
    c.Pen.Width = 5;
    lk::Lines(c, kWires, s);
    c.Rectangle(sx(300), sy(12), sx(450), sy(52));

    // SE detector and signal amplifier, outlined in blue.
    c.Brush.Color = lk::clSilver;
    c.Pen.Color = lk::clBlue;
    c.Polygon(lk::Scaled(kDetector, s));
    lk::Line(c, s({460, 300}), s({560, 300}));
    c.Rectangle(sx(560), sy(280), sx(740), sy(360));
    lk::Line(c, s({620, 280}), s({620, 240}));

    // The red housing of the display screen around the picture.
    c.Brush.Color = lk::clRed;
    c.Rectangle(sx(490), sy(40), sx(760), sy(235));

    // Labels in the box's bold font, 18 pixels.
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    lk::Texts(c, kSceneLabels, s);
}

// The two lines from the column and from the detector to the beam spot at
// Round(155 x ScaleX) + dx; drawn self-erasing, so a second call removes them.
void TFormREMRaster::DrawBeamLines(int dx)
{
    lk::Canvas& c = PaintBoxBeam.Canvas;
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 3;
    c.Pen.Mode = lk::pmNotXor;
    const lk::Point spot{lk::Round(ScaleX * 155) + dx, sy(Step.BeamY)};
    lk::Line(c, {sx(185), sy(380)}, spot);
    lk::Line(c, {sx(340), sy(310)}, spot);
}

// One step of uncovering the strip of the current line: odd lines uncover it
// from the left (the strip keeps its right edge), even lines from the right.
// Once the scan has passed line 10 there is no strip left to touch.
void TFormREMRaster::UncoverStrip()
{
    if (Step.ScanRow < 1 || Step.ScanRow > kLines || Step.StripW < 0)
        return;
    lk::Shape& s = Strip(Step.ScanRow);
    if (Step.ScanRow % 2 == 1) {
        Step.StripW -= sx(50);
        const int w = std::max(0, Step.StripW);
        s.SetBounds(ImageBild.Left() + sx(250) - w, s.Top(), w, s.Height());
    } else {
        Step.StripW -= lk::Round(ScaleX * 62.6);
        s.SetBounds(s.Left(), s.Top(), std::max(0, Step.StripW), s.Height());
    }
}

// One tick: the checks run in this order, each on the values the previous
// steps left.
void TFormREMRaster::TimerRast1Timer()
{
    lk::Canvas& c = PaintBoxBeam.Canvas;

    // The source cone and the beam in the column, self-erasing, so they blink
    // from tick to tick; the red texts beside them stay.
    c.Pen.Width = 3;
    c.Font.Color = lk::clRed;
    c.Font.Height = 18;
    c.Brush = {lk::clRed};
    c.Pen.Color = lk::clBlack;
    c.Pen.Mode = lk::pmNotXor;
    c.Polygon(lk::Scaled(kSourceCone, lk::ScalingOf(*this)));
    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kBeamLabels, lk::ScalingOf(*this));
    lk::Line(c, sx(185), sy(380), sx(185), sy(90));

    // At the left end of a line: a fresh strip. The very first tick puts the
    // beam lines up; later, an even line has ended and the next odd one begins.
    if (Step.BeamDX == kFirstDX) {
        Step.StripW = Step.StripFullW;
        if (Step.ScanRow == 1)
            DrawBeamLines(kFirstDX);
        if (Step.ScanRow > 1)
            ++Step.ScanRow;
    }

    // Move the spot 5 pixels along the line and uncover that much of the strip.
    if (Step.BeamDX <= 40) {
        DrawBeamLines(Step.BeamDX);
        if (Step.ScanRow <= kLines)
            Step.BeamDX += Step.ScanRow % 2 == 1 ? 5 : -5;
        DrawBeamLines(Step.BeamDX);
        UncoverStrip();
    }

    // Near the right end the spot steps down a little, once per pair of lines.
    if (Step.BeamDX == 40) {
        DrawBeamLines(40);
        Step.BeamY += 3;
    }

    // Right end of an odd line: the even line runs back from 40.
    if (Step.BeamDX == kLastDX) {
        ++Step.ScanRow;
        Step.StripW = Step.StripFullW;
        DrawBeamLines(kLastDX);
        Step.BeamDX = 40;
    }

    // Ten lines done: the beam lines go, the picture is covered again and the
    // scan starts over with the next tick.
    if (Step.ScanRow == kLines + 1) {
        DrawBeamLines(Step.BeamDX);
        ResetScan();
    }
    c.Pen.Mode = lk::pmCopy;
}

void TFormREMRaster::Start1Click()
{
    Repaint(); // wipes the previous run
    ResetScan();
    TimerRast1.SetEnabled(true);
}

void TFormREMRaster::Stopp1Click()
{
    Repaint();
    ResetScan();
    TimerRast1.SetEnabled(false);
}

void TFormREMRaster::FormClose()
{
    ResetScan();
    TimerRast1.SetEnabled(false);
}

} // namespace metallography
