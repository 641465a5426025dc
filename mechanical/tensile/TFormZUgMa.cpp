// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZUgMa.h"

#include <string>
#include <vector>

namespace mechanical {

namespace {

constexpr int kBoxWidth = 510;
constexpr int kBoxHeight = 500;
// The machine's bottom line: crosshead positions count upwards from it.
constexpr int kBottom = kBoxHeight - 20;

// The crosshead rises from 170 until the specimen sits in the upper grip at
// 210, then pulls; the specimen breaks when it has come down to 205.
constexpr int kRestPos = 170;
constexpr int kClampedPos = 210;
constexpr int kBreakPos = 205;

constexpr int kRiseInterval = 100;
constexpr int kPullInterval = 5000;

// Height of the grip's slot above the crosshead: the static drawing shows
// the short one; while moving, the taller one also wipes the specimen's path.
constexpr int kSlotAtRest = 70;
constexpr int kSlotMoving = 104;

constexpr lk::Color clNearBlack = lk::hex(0x010000);
constexpr lk::Color clMachine = lk::hex(0x71FF91);
constexpr lk::Color clGrip = lk::hex(0x808000);

const std::vector<std::string> kExplanation = {
    " Der Zugversuch nach DIN EN 10002",
    " (früher DIN 50145) dient zur",
    " Ermittlung der Festigkeit eines",
    " Werkstoffs bei Zugbeanspruchung.",
    "",
    " Er zeigt das Verhalten eines",
    " Werkstoffs unter stetig zuneh-",
    " mender, einachsiger Zugspannung,",
    " die gleichmäßig über den ganzen",
    " Querschnitt verteilt ist.",
    " Eine Normprobe wird in einer",
    " Zugprüfmaschine bis zum Bruch",
    " gedehnt. Dabei werden die Kraft",
    " und die Verlängerung der Mess-",
    " länge aufgezeichnet.",
    "",
    " In der Praxis reicht der Zug-",
    " versuch allein oft nicht aus, um",
    " einen Werkstoff zu beurteilen.",
    " Deshalb müssen weitere Prüfungen",
    " durchgeführt werden, zum Bei-",
    " spiel der Kerbschlagbiegever-",
    " such.",
    " ",
};

constexpr lk::PlacedText kLabels[] = {
    {220, 60, "oberes Querhaupt"},
    {240, 310, "bewegliches"},
    {240, 330, "Querhaupt"},
    {360, 210, "Gewinde-"},
    {360, 230, "stangen"},
    {230, 180, "Probe"},
    {220, 135, "Spann"},
    {220, 150, "backen"},
};

// The threaded spindles, hatched black; the moving parts redraw them a
// little shorter so as not to cover the crosshead.
void DrawSpindles(lk::Canvas& c, int bottom)
{
    c.Brush = {lk::clBlack, lk::bsBDiagonal};
    c.Rectangle(210, 110, 220, bottom);
    c.Rectangle(350, 110, 360, bottom);
}

// The crosshead's bar, lower grip blocks and grip head at position p, in
// the canvas's pen.
void DrawCrossheadBody(lk::Canvas& c, int p)
{
    const int y = kBottom - p;
    c.Brush = {clGrip};
    c.Rectangle(200, y - 20, 370, y - 10);
    c.Rectangle(265, y - 10, 305, y);
    c.Rectangle(275, y - 30, 295, y - 20);
    c.Ellipse(265, y - 65, 305, y - 25);
}

// The grip's slot, its upper edge and the specimen's lower head held in it.
void DrawLowerGrip(lk::Canvas& c, int p, int slotHeight)
{
    const int y = kBottom - p;
    c.Brush = {lk::clWhite};
    c.Pen.Color = lk::clWhite;
    c.Rectangle(270, y - slotHeight, 300, y - 60);
    c.Rectangle(280, y - 60, 290, y - 40);
    c.Pen.Color = lk::clBlack;
    lk::Line(c, 270, y - 60, 300, y - 60);
    c.Brush = {lk::clSilver};
    c.Rectangle(280, y - 60, 290, y - 40);
}

// The whole moving crosshead with its grip at position p.
void DrawCrosshead(lk::Canvas& c, int p, int slotHeight)
{
    DrawCrossheadBody(c, p);
    DrawLowerGrip(c, p, slotHeight);
}

// The specimen's upper head and gauge length above a crosshead at p, while
// they move with it.
void DrawCarriedSpecimen(lk::Canvas& c, int p)
{
    const int y = kBottom - p;
    c.Brush = {lk::clSilver};
    c.Rectangle(280, y - 125, 290, y - 105);
    c.Rectangle(282, y - 105, 288, y - 60);
}

// The specimen's upper head and upper gauge, held by the fixed grip.
void DrawClampedSpecimenTop(lk::Canvas& c)
{
    c.Brush = {lk::clSilver};
    c.Rectangle(280, 145, 290, 165);
    c.Rectangle(282, 165, 288, 190);
}

} // namespace

TFormZUgMa::TFormZUgMa()
    : LessonWindow("TFormZUgMa", Lesson("Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start.OnClick = [this] { StartClick(); };
    Neu.OnClick = [this] { NeuClick(); };
    TimerBew.OnTimer = [this] { TimerBewTimer(); };
}

void TFormZUgMa::FormCreate()
{
    const lk::Font boxFont{"MS Sans Serif", 14, false, lk::clBlack};
    PaintBoxHaupt.SetFont(boxFont);
    PaintBoxBew.SetFont(boxFont);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetScrollBars(lk::ssBoth);
    MemoErlaeuterung.SetLines(kExplanation);
}

// The two boxes on top of each other right of the explanation.
void TFormZUgMa::FormPaint()
{
    SetAutoScroll(false);
    const int left = lk::div(Width() - kBoxWidth + 270, 2);
    const int top = lk::div(Height() - kBoxHeight - 80, 2);
    PaintBoxHaupt.SetBounds(left, top, kBoxWidth, kBoxHeight);
    PaintBoxBew.SetBounds(left, top, kBoxWidth, kBoxHeight);
    MemoErlaeuterung.SetBounds(0, 0, 280, Height() - StatusBarHilfe.Height() - 25);
}

void TFormZUgMa::FormClose()
{
    Start.SetEnabled(true);
    TimerBew.SetEnabled(false);
    Step = {};
}

// The machine with the crosshead where the motion has it and an unbroken
// specimen.
void TFormZUgMa::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);
    c.Pen = {clNearBlack, 1};
    c.Brush.Color = lk::clWhite;
    c.Rectangle(20, 20, 490, 480);

    // Base plate, foot, frame and the working space inside it.
    c.Brush.Color = clMachine;
    c.Rectangle(20, 460, 490, 480);
    c.Polygon({{120, 460}, {150, 450}, {420, 450}, {450, 460}});
    c.Rectangle(150, 80, 420, 450);
    c.Brush.Color = lk::clWhite;
    c.Rectangle(180, 110, 390, 360);

    DrawSpindles(c, 360);
    DrawCrosshead(c, Step.CrossheadPos, kSlotAtRest);

    // The fixed upper grip.
    c.Pen = {clNearBlack, 1};
    c.Brush = {clGrip};
    c.Rectangle(265, 115, 305, 130);
    c.Rectangle(275, 110, 295, 115);
    c.Rectangle(275, 130, 295, 135);
    c.Ellipse(265, 130, 305, 170);
    c.Brush.Color = lk::clWhite;
    c.Pen.Color = lk::clWhite;
    c.Rectangle(270, 165, 300, 180);
    c.Rectangle(280, 145, 290, 165);
    c.Pen.Color = lk::clBlack;
    lk::Line(c, 270, 163, 300, 163);

    c.Pen = {clNearBlack, 1};
    DrawCarriedSpecimen(c, Step.CrossheadPos);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 14;
    lk::Texts(c, kLabels);
    c.Font.Height = 24;
    c.TextOut(30, 30, " Zugprüfmaschine (schematisch)");
}

void TFormZUgMa::StartClick()
{
    TimerBew.SetInterval(kRiseInterval);
    Start.SetEnabled(false);
    TimerBew.SetEnabled(true);
    PaintBoxBew.Canvas.Pen.Color = lk::clWhite;
    PaintBoxBew.Canvas.Brush = {lk::clWhite};
}

void TFormZUgMa::NeuClick()
{
    FormClose();
    Repaint();
}

// One tick: the blocks run in this order, each on the position the previous
// one left, so the tick that clamps the specimen also makes the first pull.
void TFormZUgMa::TimerBewTimer()
{
    PaintBoxBew.Canvas.Pen.Mode = lk::pmCopy;
    if (Step.CrossheadPos < kClampedPos && !Step.Pulling)
        Rise();
    if (Step.CrossheadPos == kClampedPos)
        Clamp();
    if (Step.CrossheadPos < kClampedPos && Step.Pulling)
        Pull();
    if (Step.CrossheadPos == kBreakPos && Step.Pulling)
        Break();
}

// Up one pixel: drawn with white outlines, which wipe the trailing edges.
void TFormZUgMa::Rise()
{
    lk::Canvas& c = PaintBoxBew.Canvas;
    c.Pen.Color = lk::clWhite;
    DrawCrosshead(c, Step.CrossheadPos, kSlotMoving);
    DrawCarriedSpecimen(c, Step.CrossheadPos);
    ++Step.CrossheadPos;
    DrawSpindles(c, 340);
}

// The upper head sits in the upper grip: the pull begins, at 5 s a step.
void TFormZUgMa::Clamp()
{
    TimerBew.SetInterval(kPullInterval);
    Step.Pulling = true;
    lk::Canvas& c = PaintBoxBew.Canvas;
    c.Pen.Color = lk::clBlack;
    DrawCrosshead(c, Step.CrossheadPos, kSlotMoving);
    DrawCarriedSpecimen(c, Step.CrossheadPos);
    --Step.CrossheadPos;
}

// Down one pixel: the upper part of the specimen is held fixed and the
// lower gauge stretches down to the crosshead.
void TFormZUgMa::Pull()
{
    TimerBew.SetInterval(kPullInterval);
    lk::Canvas& c = PaintBoxBew.Canvas;
    const int y = kBottom - Step.CrossheadPos;
    c.Pen.Color = lk::clWhite;
    DrawCrossheadBody(c, Step.CrossheadPos);
    lk::Line(c, 200, y - 21, 380, y - 21);
    DrawLowerGrip(c, Step.CrossheadPos, kSlotMoving);
    DrawClampedSpecimenTop(c);
    c.Rectangle(282, y - 60, 288, 190);
    --Step.CrossheadPos;
    DrawSpindles(c, 340);
}

// The specimen breaks: only a stub stays on the lower head, a gap below the
// upper gauge.
void TFormZUgMa::Break()
{
    Neu.SetEnabled(true);
    TimerBew.SetEnabled(false);
    lk::Canvas& c = PaintBoxBew.Canvas;
    const int y = kBottom - Step.CrossheadPos;
    DrawCrosshead(c, Step.CrossheadPos, kSlotMoving);
    DrawClampedSpecimenTop(c);
    c.Rectangle(282, y - 80, 288, y - 60);
    --Step.CrossheadPos;
    DrawSpindles(c, 340);
}

} // namespace mechanical
