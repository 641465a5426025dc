// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormVergueten.h"

namespace phases {

namespace {

using namespace process;

// The process frame: 200 °C every 46 rows, a time unit of 62 columns without
// physical scale.
constexpr int kX0 = 190, kY0 = 20, kX1 = 750, kY1 = 300, kDX = 62;
constexpr int kGridRows[] = {254, 208, 162, 116, 70};

constexpr Layout kLayout{320, 160, 610, 700, 420, 160, lk::ssNone};

constexpr lk::PlacedText kDefinition[] = {
    {7, 10, "Vergüten: Definition nach DIN EN 10052"},
    {7, 50, "\"Härten und Anlassen bei höherer Temperatur,"},
    {7, 70, " um die gewünschte Kombination der mechanischen"},
    {7, 90, " Eigenschaften , insbesondere hohe Zähigkeit und"},
    {7, 110, " Duktillität, zu erreichen."},
};

constexpr const char* kErlaeuterung[] = {
    "  Eine Verbesserung der Zähigkeit kommt z. B. bei einem Ferrit-",
    "  Perlit-Gefüge dadurch zustande, dass durch das Härten und die",
    "  anschließende Ausscheidung von fein verteilten, kugeligen Karbiden beim",
    "  Anlassen ein gleichmäßigeres Gefüge entsteht als im unbehandelten",
    "  Zustand.",
    "  ",
    "  Das Bild zeigt schematisch die Prozessführung beim Vergüten eines",
    "  unlegierten Stahls mit 0.45 % Kohlenstoff und versucht, die",
    "  Veränderungen des Gefüges dabei darzustellen.",
    " ",
};

// ---------------------------------------------------------------- the process

// The stages of the course, each tried in turn with the column the stages
// before it in the same tick have left.
constexpr lk::Point kStart{kX0, kY1};

// Heating: the ramp from (190, 295), redrawn from its start each tick, one
// column longer and 5 rows higher.
void Heating(lk::Canvas& c, Steps& s)
{
    if (!(s.CurveX <= 228))
        return;
    c.MoveTo(190, 295);
    s.CurveX += 1;
    c.LineTo(s.CurveX, lk::Round(s.CurveY - 5));
    s.CurveY -= 5;
}

// Holding at the austenitising temperature (about 826 °C).
void HoldAustenite(lk::Canvas& c, Steps& s)
{
    if (!(228 <= s.CurveX && s.CurveX <= 290))
        return;
    c.MoveTo(s.CurveX, 110);
    s.CurveX += 1;
    s.CurveY = 110;
    c.LineTo(s.CurveX, 110);
}

// Quenching: three segments of 62 rows, each from the end of the hold.
void Quench(lk::Canvas& c, Steps& s)
{
    if (!(290 < s.CurveX && s.CurveX < 294))
        return;
    c.MoveTo(291, 110);
    s.CurveX += 1;
    s.CurveY = static_cast<float>(lk::Round(s.CurveY + 62));
    c.LineTo(s.CurveX, lk::Round(s.CurveY));
}

// A straight stretch of the course: from column `from` (inclusive) to `to`
// (exclusive), `step` columns and `rise` rows a tick.
void Stretch(lk::Canvas& c, Steps& s, int from, int to, int step, float rise)
{
    if (!(from <= s.CurveX && s.CurveX < to))
        return;
    s.CurveX += step;
    s.CurveY = static_cast<float>(lk::Round(s.CurveY + rise));
    c.LineTo(s.CurveX, lk::Round(s.CurveY));
}

// Holding at the tempering temperature (about 670 °C, below A[c1]).
void HoldTemper(lk::Canvas& c, Steps& s)
{
    if (!(395 <= s.CurveX && s.CurveX < 600))
        return;
    c.MoveTo(s.CurveX, lk::Round(s.CurveY));
    s.CurveX += 1;
    c.LineTo(s.CurveX, lk::Round(s.CurveY));
}

constexpr int kEndColumn = 665;

// The boxes naming the two holds.
constexpr LabelBox kAustenitiseBox{
    {220, 40, 400, 100},
    {{{220, 42, " Austenitisiertemperatur "},
      {220, 60, " isothermes \"Halten\" "},
      {220, 78, " T > A[c3] im Gleichgewicht "}}}};
constexpr LabelBox kTemperBox{
    {420, 40, 600, 100},
    {{{420, 42, " Anlasstemperatur "}, {420, 60, " isothermes \"Halten\" "}, {420, 78, " T < A[c1] im Gleichgewicht "}}}};

// The micrographs: initial ferrite and pearlite, austenite growing from the
// pearlite, homogeneous austenite, martensite after the quench, and the
// structure while it is tempered.
constexpr lk::Point kAustenitePictures{40, 10}, kTemperPictures{620, 10};
constexpr PictureEvent kEvents[] = {
    {191, 0, {40, 220}, "Ferrit+Perlit", {60, 325}, lk::clWhite},
    {225, 0, kAustenitePictures, nullptr, {}, lk::clBlack, &kAustenitiseBox},
    {230, kKeep, kAustenitePictures},
    {235, kKeep, kAustenitePictures},
    {240, kKeep, kAustenitePictures},
    {245, kKeep, kAustenitePictures},
    {250, kKeep, kAustenitePictures},
    {255, kKeep, kAustenitePictures},
    {260, kKeep, kAustenitePictures},
    {265, kKeep, kAustenitePictures},
    {270, kKeep, kAustenitePictures},
    {275, kKeep, kAustenitePictures},
    {280, 11, kAustenitePictures, "Homogener Austenit", {40, 115}, lk::clBlack},
    {293, 12, {380, 220}, " Martensit ", {380, 325}, lk::clWhite},
    {399, kKeep, kTemperPictures},
    {400, kNoPicture, {}, nullptr, {}, lk::clBlack, &kTemperBox},
    {430, kKeep, kTemperPictures},
    {460, kKeep, kTemperPictures},
    {490, kKeep, kTemperPictures},
    {520, kKeep, kTemperPictures},
    {550, kKeep, kTemperPictures},
    {580, 19, kTemperPictures, " Gefüge nach dem Anlassen ", {580, 115}, lk::clBlack},
};

} // namespace

TFormVergueten::TFormVergueten()
    : ProcessWindow("TFormVergueten", "Schematische Prozessführung beim Vergüten", kLayout, kDefinition,
                    kErlaeuterung, "TFormVergueten.ImageListGef", 20)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { Reset(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Austenitisierung.OnClick = [this] { AustenitisierungClick(); };
    LschenNeu1.OnClick = [this] {
        Reset();
        Repaint();
    };
    TimerProzess.OnTimer = [this] { TimerProzessTimer(); };
}

// Every paint lays the window out and ends a running process: what it drew
// is gone.
void TFormVergueten::FormPaint()
{
    PlaceParts();
    Reset();
}

void TFormVergueten::Reset()
{
    Austenitisierung.SetEnabled(true);
    TimerProzess.SetEnabled(false);
}

void TFormVergueten::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    GradedBackground(c, 770, 4);

    c.Pen = {lk::hex(0x010000), 2};
    c.Brush = {lk::hex(0xFFD700)};
    c.Rectangle(kX0, kY0, kX1, kY1);

    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    for (const int y : kGridRows)
        lk::Line(c, kX0, y, kX1, y);
    for (int k = 0; k <= 8; ++k)
        lk::Line(c, kX0 + kDX * k, kY0, kX0 + kDX * k, kY1);

    c.Font.Color = lk::clBlack;
    c.TextOut(185, 5, "Temperatur/°C");
    TemperatureLabels(c, 160);
    c.Font.Color = lk::clWhite;
    c.TextOut(677, 310, "Zeit ");
    TimeArrow(c, 587, 647, 315);
}

void TFormVergueten::AustenitisierungClick()
{
    TimerProzess.SetEnabled(true);
    Austenitisierung.SetEnabled(false);
    Step.CurveX = kStart.x;
    Step.CurveY = static_cast<float>(kStart.y);
    PaintBoxHaupt.Canvas.MoveTo(kStart.x, kStart.y);
}

void TFormVergueten::TimerProzessTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clRed, 3};
    c.Font.Color = lk::clWhite;
    c.Brush.Style = lk::bsSolid;
    Heating(c, Step);
    HoldAustenite(c, Step);
    Quench(c, Step);
    Stretch(c, Step, 294, 320, 2, 0);  // at room temperature
    Stretch(c, Step, 320, 395, 1, -2); // reheating to the tempering temperature
    HoldTemper(c, Step);
    Stretch(c, Step, 600, 666, 1, 2);  // cooling
    if (Step.CurveX > kEndColumn)
        TimerProzess.SetEnabled(false);
    PictureEvents(c, ImageListGef, kEvents, Step);
}

} // namespace phases
