// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLMSchema.h"

namespace metallography {

namespace {

constexpr lk::Color kLight = lk::hex(0xFFFF80); // the beam
constexpr lk::Color kArm = lk::hex(0x5E5E5E);   // tube and arms
constexpr lk::Color kGlass = lk::hex(0x808080); // lenses and prisms
constexpr int kThick = 17;                      // the beam's width, design units
constexpr int kFontHeight = 16;

// Names of the parts, and the explanation in the upper left (design units).
constexpr lk::PlacedText kBlackLabels[] = {
    {90, 260, "Lichtquelle"},
    {150, 337, "Linse (Objektiv)"},
    {550, 10, "Linse (Okular)"},
};
constexpr lk::PlacedText kWhiteLabels[] = {
    {245, 230, "Prisma"},
    {330, 70, "Prisma"},
    {240, 470, "Schliff"},
};
constexpr lk::PlacedText kExplanation[] = {
    {10, 20, "Zur Untersuchung von Metallen"}, {10, 45, "werden Auflichtmikroskope"},
    {10, 70, "verwendet."},                    {10, 95, "Die Schliffe werden von oben"},
    {10, 120, "oder seitlich beleuchtet."},
};
// What the last tick writes: the observer's side in black, the caption in yellow.
constexpr lk::PlacedText kObserver[] = {{666, 70, "Objekt"}, {666, 90, "Betrachter"}};
constexpr lk::PlacedText kCaption[] = {{430, 400, "Schematische Darstellung "}, {430, 420, "des Strahlengangs"}};

// The prisms, and the arrowheads the beam draws where it turns at them.
constexpr lk::Point kFirstPrism[] = {{340, 300}, {400, 300}, {340, 240}};
constexpr lk::Point kSecondPrism[] = {{390, 126}, {450, 126}, {450, 66}};

} // namespace

TFormLMSchema::TFormLMSchema()
    : LessonWindow("TFormLMSchema",
                   Lesson("Strahlengang in einem Auflichtmikroskop (schematisch)", lk::hex(0x665AF3)))
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Lichtquelleanschalten1.OnClick = [this] { Lichtquelleanschalten1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerLicht.OnTimer = [this] { TimerLichtTimer(); };
}

void TFormLMSchema::FormCreate()
{
    PaintBoxHaupt.SetAlignClient(true);
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    ResetBeam();
}

// The beam's end back at the lamp.
void TFormLMSchema::ResetBeam() { Step = {.BeamX = sx(230), .BeamY = sy(270)}; }

void TFormLMSchema::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);

    // Stage, specimen and floor, outlined in black.
    c.Pen = {lk::clBlack, sx(1)};
    c.Brush = {lk::clRed};
    c.Rectangle(sx(210), sy(443), sx(580), sy(500));
    c.Brush.Color = kGlass;
    c.Rectangle(sx(310), sy(443), sx(480), sy(480));
    c.Brush.Color = lk::clNavy;
    c.Rectangle(sx(0), sy(500), PaintBoxHaupt.Width(), PaintBoxHaupt.Height());

    // Tube, eyepiece arm and illuminator arm in one grey.
    c.Pen.Color = kArm;
    c.Brush.Color = kArm;
    c.Rectangle(sx(300), sy(40), sx(500), sy(400));
    c.Rectangle(sx(300), sy(40), sx(650), sy(160));
    c.Rectangle(sx(200), sy(230), sx(350), sy(310));

    // Objective and eyepiece lenses, the two prisms.
    c.Pen = {kGlass, sx(4)};
    c.Brush.Color = kGlass;
    c.Ellipse(sx(300), sy(340), sx(500), sy(360));
    c.Ellipse(sx(580), sy(40), sx(600), sy(160));
    c.Polygon(lk::Scaled(kFirstPrism, s));
    c.Polygon(lk::Scaled(kSecondPrism, s));

    // The lamp in its socket.
    c.Pen = {lk::clRed, sx(1)};
    c.Brush.Color = lk::clYellow;
    c.Ellipse(sx(210), sy(260), sx(240), sy(280));
    c.Rectangle(sx(200), sy(260), sx(216), sy(280));

    c.Brush.Style = lk::bsClear;
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = sx(kFontHeight);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kBlackLabels, s);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kWhiteLabels, s);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kExplanation, s);
}

void TFormLMSchema::Lichtquelleanschalten1Click()
{
    Lichtquelleanschalten1.SetEnabled(false);
    TimerLicht.SetEnabled(true);
    ResetBeam();
}

void TFormLMSchema::NeuZeichnen1Click()
{
    Repaint();
    Lichtquelleanschalten1.SetEnabled(true);
    TimerLicht.SetEnabled(false);
    ResetBeam();
}

void TFormLMSchema::FormClose()
{
    Lichtquelleanschalten1.SetEnabled(true);
    TimerLicht.SetEnabled(false);
    ResetBeam();
}

void TFormLMSchema::ThickPen() { PaintBoxHaupt.Canvas.Pen.Width = sx(kThick); }

// A small filled triangle in the beam's colour where the beam turns.
void TFormLMSchema::Arrow(std::initializer_list<lk::Point> designPoints)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen.Width = sx(1);
    c.Brush = {c.Pen.Color};
    c.Polygon(lk::Scaled(std::span<const lk::Point>(designPoints.begin(), designPoints.size()), lk::ScalingOf(*this)));
}

// One tick: every stage whose condition holds draws its piece, in order, each
// on what the stages before it left; where one stage hands over to the next,
// both draw in the same tick. The thresholds are design values scaled to
// pixels, the beam's steps are pixels.
void TFormLMSchema::TimerLichtTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Color = lk::clWhite;
    c.Pen.Color = kLight;
    const int prismX = sx(360), specimenX = sx(392), objectiveY = sy(340), eyepieceY = sy(100);
    if (Step.BeamX <= prismX)
        TowardsFirstPrism();
    if (prismX < Step.BeamX && Step.BeamX < specimenX && Step.BeamY < objectiveY)
        DownToTheObjective();
    if (Step.BeamX < specimenX && Step.BeamY >= objectiveY)
        OntoTheSpecimen();
    if (Step.BeamX >= specimenX && Step.BeamY >= objectiveY)
        ReflectedUp();
    if (Step.BeamX >= specimenX && eyepieceY < Step.BeamY && Step.BeamY <= objectiveY)
        UpTheTube();
    if (Step.BeamX >= specimenX && Step.BeamY <= eyepieceY)
        ToTheEyepiece();
    if (Step.BeamX >= sx(645) && Step.BeamY <= eyepieceY)
        ReachedTheObserver();
}

// From the lamp to the first prism, 5 pixels a tick.
void TFormLMSchema::TowardsFirstPrism()
{
    ThickPen();
    Step.BeamX += 5;
    lk::Line(PaintBoxHaupt.Canvas, sx(230), sy(270), Step.BeamX, sy(270));
}

// Turned down by the first prism towards the objective.
void TFormLMSchema::DownToTheObjective()
{
    Arrow({{362, 261}, {371, 270}, {362, 270}});
    ThickPen();
    Step.BeamY += 5;
    lk::Line(PaintBoxHaupt.Canvas, Step.BeamX, sy(270), Step.BeamX, Step.BeamY);
}

// Through the objective, obliquely down onto the specimen.
void TFormLMSchema::OntoTheSpecimen()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    ThickPen();
    c.MoveTo(lk::Round(360 * ScaleX + 3), sy(338));
    Step.BeamX += 2;
    Step.BeamY += 7;
    c.LineTo(Step.BeamX + 3, Step.BeamY - 2);
}

// The spot of light on the specimen, and the reflected beam back up to the objective.
void TFormLMSchema::ReflectedUp()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Rectangle(sx(394), sy(430), sx(395), sy(437));
    ThickPen();
    c.MoveTo(lk::Round(392 * ScaleX + 1), sy(438));
    Step.BeamX += 2;
    Step.BeamY -= 7;
    c.LineTo(Step.BeamX + 1, Step.BeamY - 2);
}

// Straight up the tube, 5 pixels a tick.
void TFormLMSchema::UpTheTube()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    ThickPen();
    const int x = lk::Round(422 * ScaleX + 2);
    c.MoveTo(x, sy(340));
    Step.BeamY -= 5;
    c.LineTo(x, Step.BeamY);
}

// Turned by the second prism along the eyepiece arm.
void TFormLMSchema::ToTheEyepiece()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Arrow({{413, 102}, {425, 88}, {425, 97}});
    ThickPen();
    c.MoveTo(lk::Round(422 * ScaleX + 4), sy(96));
    Step.BeamX += 5;
    c.LineTo(Step.BeamX + 4, sy(96));
}

// The light has reached the eyepiece: the run ends with the labels.
void TFormLMSchema::ReachedTheObserver()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    TimerLicht.SetEnabled(false);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kObserver, s);
    c.Font.Color = lk::clYellow;
    lk::Texts(c, kCaption, s);
}

} // namespace metallography
