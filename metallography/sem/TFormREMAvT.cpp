// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMAvT.h"

namespace metallography {

namespace {

constexpr lk::Color clKrz = lk::hex(0x800080); // the body-centred cubic curve
constexpr lk::Color clPanel = lk::hex(0xFFE900);

constexpr lk::PlacedText kAxisLabels[] = {
    {350, 402, "Temperatur /°C"},
    {20, 50, "Kerbschlag-"},
    {20, 70, "arbeit"},
};

constexpr lk::Segment kScaleBar[] = {{100, 460, 170, 460}, {100, 455, 100, 465}, {170, 455, 170, 465}};
constexpr lk::PlacedText kScaleLabels[] = {{100, 430, "REM-Aufnahmen"}, {100, 470, "0.05 mm"}};

// The explanation panels, white on the curve's colour.
constexpr const char* kKrzPanel[] = {
    " Kerbschlagarbeit-Temperatur-Kurve eines kubisch-raumzentrierten Werkstoffes",
    " z.B. un- und niedriglegierter Stahl, der bei tiefen Temperaturen spröde und bei hohen",
    " Temperaturen zäh sind. Zwischen dieser Tieflage (spröde) und der Hochlage (zäh)",
    " liegt ein Steilabfall mit stark streuenden Werten.",
};
constexpr lk::PlacedText kKfzPanel[] = {
    {230, 25, " Kerbschlagarbeit-Temperatur-Kurve eines kubisch-flächenzentrierten Werkstoffes,"},
    {230, 42, " z.B. austenitischer Chrom-Nickel-Stahl, stabile Hochlage im gesamten Temperaturbereich."},
};

} // namespace

TFormREMAvT::TFormREMAvT()
    : LessonWindow("TFormREMAvT", Lesson("Charakteristische Bruchflächen von Stählen mit dem SE-Detektor"))
{
    OnClose = [this] { StopAndReset(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    StartKRZ1.OnClick = [this] { TimerKRZ.SetEnabled(true); };
    StartKFZ1.OnClick = [this] { TimerKFZ.SetEnabled(true); };
    NeuZeichnen1.OnClick = [this] {
        Repaint();
        StopAndReset();
    };
    TimerKRZ.OnTimer = [this] { TimerKRZTimer(); };
    TimerKFZ.OnTimer = [this] { TimerKFZTimer(); };
    lk::LoadImageList(ImageListKRZ, "metallography", "TFormREMAvT.ImageListKRZ", 3);
    lk::LoadImageList(ImageListKFZ, "metallography", "TFormREMAvT.ImageListKFZ", 1);
}

void TFormREMAvT::FormCreate()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    PaintBoxHaupt.SetBounds(5, 5, sx(778), sy(500));
    Step = {};
}

// Both curves back to their first points; the pictures' index too.
void TFormREMAvT::StopAndReset()
{
    TimerKRZ.SetEnabled(false);
    TimerKFZ.SetEnabled(false);
    Step = {};
}

void TFormREMAvT::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    c.Font.Name = "MS Sans Serif";

    // The yellow sheet (from the box's own left and top, in its coordinates)
    // and the white diagram field.
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {clPanel};
    c.Rectangle(5, 5, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    c.Brush.Color = lk::clWhite;
    c.Rectangle(sx(120), sy(50), sx(720), sy(400));

    c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clBlack;
    c.Font.Height = sy(16);
    lk::Texts(c, kAxisLabels, s);

    // Dotted grid: every 50 energy units, every 60 degrees.
    c.Pen.Style = lk::psDot;
    for (int y = 100; y <= 350; y += 50)
        lk::Line(c, s({120, y}), s({720, y}));
    for (int x = 180; x <= 660; x += 60)
        lk::Line(c, s({x, 50}), s({x, 400}));
    c.Pen.Style = lk::psSolid;

    // Scale bar of the SEM pictures.
    lk::Lines(c, kScaleBar, s);
    c.Font.Height = sy(12);
    lk::Texts(c, kScaleLabels, s);
}

// A measured point: a filled square of `size` pixels whatever the screen.
void TFormREMAvT::Point(double t, double e, int size)
{
    const int x = sx(t), y = sy(e);
    PaintBoxHaupt.Canvas.Rectangle(x, y, x + size, y + size);
}

// A point of the transition: the square stretched by the scatter band's half
// height above and below (thinner than the square once the half is negative).
void TFormREMAvT::ScatterPoint(double t, double e, double half)
{
    PaintBoxHaupt.Canvas.Rectangle(sx(t), lk::Round(ScaleY * e - half), lk::Round(ScaleX * t + 10),
                                   lk::Round(ScaleY * e + 10 + half));
}

void TFormREMAvT::Caption(int x, int y, const char* text)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Color = lk::clBlack;
    c.Font.Height = sx(12);
    c.TextOut(sx(x), sy(y), text);
}

// One point of the body-centred cubic curve. The checks run in this order,
// each on the values the previous one left, so at the joints of the curve's
// pieces one tick draws two points.
void TFormREMAvT::TimerKRZTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    double& t = Step.KrzT;
    double& e = Step.KrzE;
    c.Pen = {clKrz, 1};
    c.Brush = {clKrz};

    // Lower shelf.
    if (t <= 220) {
        Point(t, e, 10);
        t += 5;
        e = 396 - t / 22;
    }
    // Cleavage fracture picture and the explanation panel (drawn in two ticks).
    if (t >= 210 && t <= 215) {
        ImageListKRZ.Draw(c, sx(50), sy(250), 0);
        Step.KrzPicture = 1;
        Caption(20, 360, " Spaltbruch St37 ");
        Caption(150, 365, "  Tieflage  ");
        c.Brush.Color = clKrz;
        c.Rectangle(sx(230), sy(422), sx(770), sy(502));
        c.Font.Color = lk::clWhite;
        for (int i = 0; i < 4; ++i)
            c.TextOut(sx(230), sy(427 + 18 * i), kKrzPanel[i]);
        c.Pen.Color = lk::clBlack;
    }
    // Transition, rising: the scatter band widens.
    if (t >= 220 && t <= 390) {
        c.Pen.Width = 1;
        ScatterPoint(t, e, Step.ScatterHalf);
        Step.ScatterHalf += 1.3;
        t += 5;
        e = 386 - (t / 15 - 14) * (t / 15 - 14);
    }
    // Transition, levelling off: the band narrows.
    if (t >= 390 && t <= 500) {
        c.Pen.Width = 1;
        ScatterPoint(t, e, Step.ScatterHalf);
        Step.ScatterHalf -= 2.2;
        t += 5;
        e = (t / 14 - 37) * (t / 14 - 37) + 158;
    }
    // Mixed fracture at the end of the transition.
    if (t >= 480 && t <= 500) {
        ImageListKRZ.Draw(c, sx(430), sy(240), Step.KrzPicture);
        Caption(430, 350, " Mischbruch St37 ");
        Caption(320, 190, "  Steilabfall  ");
    }
    // Upper shelf, joined to the end of the transition by a line.
    if (t >= 500 && t <= 690) {
        c.Pen.Width = 1;
        Point(t, e, 10);
        t += 5;
        e -= 0.2;
        lk::Line(c, {sx(500), sy(160)}, {sx(t), sy(e)});
    }
    // The end: dimple fracture. A further start comes here at once and draws
    // the next picture index, past the list's last picture, which draws nothing.
    if (t >= 690) {
        ++Step.KrzPicture;
        ImageListKRZ.Draw(c, sx(590), sy(170), Step.KrzPicture);
        Caption(590, 280, " Wabenbruch St37 ");
        Caption(570, 130, "  Hochlage  ");
        TimerKRZ.SetEnabled(false);
    }
}

// One square of the face-centred cubic curve. The end check comes first, so
// the tick that stops the curve still draws its last square (at 700), and a
// further start stops at once without drawing.
void TFormREMAvT::TimerKFZTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    double& t = Step.KfzT;
    double& e = Step.KfzE;
    c.Pen = {lk::clRed, 1};
    c.Brush = {lk::clRed};

    if (t >= 700 && t <= 720)
        TimerKFZ.SetEnabled(false);
    if (t <= 700) {
        c.Pen.Width = 3;
        Point(t, e, 7);
        t += 5;
        e = 94 - t / 40;
    }
    // Dimple fracture picture and the explanation panel (drawn in two ticks).
    if (t >= 210 && t <= 215) {
        ImageListKFZ.Draw(c, sx(150), sy(100), 0);
        Caption(130, 200, " X5 CrNi 18 9 Wabenbruch");
        c.Brush.Color = lk::clRed;
        c.Rectangle(sx(230), sy(20), sx(770), sy(70));
        c.Font.Color = lk::clWhite;
        lk::Texts(c, kKfzPanel, lk::ScalingOf(*this));
        c.Pen.Color = lk::clBlack;
    }
}

} // namespace metallography
