// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormVickers.h"

#include <string>
#include <vector>

namespace mechanical {

namespace {

// Indenter positions: y of the pyramid's tip. It rests at 200, touches the
// specimen surface (y = 270), is held from 271 on and turns back at 277,
// when its tip has been drawn down to 276, 6 pixels deep in the specimen.
constexpr int kRestY = TFormVickers::kRestY;
constexpr int kTurnY = 277;

const std::vector<std::string> kExplanation = {
    " Bei der Härteprüfung nach Vickers",
    " (EN ISO 6507-1, früher DIN 50133)",
    " dient eine vierseitige",
    " Diamantpyramide mit einem",
    " Spitzenwinkel von 136° als",
    " Eindringkörper.",
    "",
    " Sie wird mit einer festgelegten",
    " Prüfkraft F senkrecht in die",
    " Oberfläche einer eben aufliegen-",
    " den Probe gedrückt. Die Prüfkraft",
    " ist innerhalb einer vorgegebenen",
    " Zeitspanne aufzubringen.",
    " Nach dem Entlasten werden die",
    " beiden Diagonalen d1 und d2 des",
    " Eindrucks gemessen; aus ihnen",
    " und der Prüfkraft F wird die",
    " Vickershärte HV berechnet.",
    "",
    " Das Verfahren eignet sich be-",
    " sonders für sehr harte Werk-",
    " stoffe, aber auch für kleine",
    " und dünne Proben sowie für",
    " harte Randschichten, da schon",
    " kleine Prüfkräfte gut mess-",
    " bare Eindrücke ergeben.",
    " ",
};

// The scene's labels.
constexpr lk::PlacedText kSceneLabels[] = {
    {50, 25, "Eindringkörper: vierseitige Diamantpyramide "},
    {50, 50, "mit 136° Spitzenwinkel."},
    {110, 100, "Prüfkraft  F"},
    {290, 240, "Probe"},
};

constexpr lk::PlacedText kFormulaTitle = {322, 75, "Vickershärte HV"};
// HV = 0.189 * F / D², and what d1 and d2 are.
constexpr lk::PlacedText kFormulaTexts[] = {
    {375, 170, "0.189 * F"},
    {400, 210, " D "},
};
constexpr lk::PlacedText kFormulaTexts2[] = {
    {290, 185, "HV = "},
    {400, 350, "d2 und d1 ="},
    {400, 380, "Diagonale "},
    {400, 410, "des Eindrucks "},
    {420, 206, "2"}, // exponent of D
};
// D = (d2 + d1) / 2: the mean diagonal.
constexpr lk::PlacedText kMeanDiagonalTexts[] = {
    {400, 288, "D = "},
    {445, 273, "d2 + d1"},
    {475, 303, "2"},
};

// The diagonals of the square impression in the plan view: a dimension line
// beside each pair of opposite corners, with its name.
constexpr lk::Segment kDiagonalD1[] = {
    {231, 415, 198, 445},
    {192, 377, 159, 407},
};
constexpr lk::Segment kDiagonalD2[] = {
    {192, 415, 225, 445},
    {231, 377, 264, 407},
};

void DrawMeanDiagonal(lk::Canvas& c)
{
    lk::Texts(c, kMeanDiagonalTexts);
    lk::Line(c, 440, 300, 510, 300);
}

// The pyramid alone (also used in the field colour to wipe the tip).
void DrawPyramid(lk::Canvas& c, int y) { DrawPointedTip(c, y); }

// HV = 0.102 * F / A = 0.189 * F / D², with the names of the diagonals.
void DrawFormulaBlock(lk::Canvas& c)
{
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Pen.Width = 2;
    DrawFormulaHead(c, kFormulaTitle, "HV = ");
    lk::Texts(c, kFormulaTexts);
    lk::Line(c, 340, 197, 480, 197);
    lk::Texts(c, kFormulaTexts2);
}

} // namespace

TFormVickers::TFormVickers()
    : IndentationLesson("TFormVickers", "Härtemessung nach Vickers (DIN 50133)", kExplanation)
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    Berechnungsgrundlagen1.OnClick = [this] { Berechnungsgrundlagen1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerDown.OnTimer = [this] { TimerDownTimer(); };
}

// The holder (a trapezoid narrowing downwards) and below it the pyramid with
// its tip at (212, y).
void TFormVickers::DrawIndenter(lk::Canvas& c, int y)
{
    DrawTipHolder(c, y);
    DrawPyramid(c, y);
}

void TFormVickers::FormClose()
{
    ResetRun();
    Start1.SetEnabled(true);
    Berechnungsgrundlagen1.SetEnabled(true);
}

// The set-up with the indenter where the animation has it: pyramid and holder
// above (or in) the specimen, the test force F marked.
void TFormVickers::PaintBoxHauptPaint()
{
    PaintSceneBase(40, 20);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawForceArrow(c, 80, 145);
    DrawSpecimen(c);

    DrawSceneLabels(c, kSceneLabels);
}

void TFormVickers::Start1Click()
{
    StartRun();
    Start1.SetEnabled(false);
    Berechnungsgrundlagen1.SetEnabled(false);
    Repaint();
}

// The whole formula, with the mean diagonal, over whatever is shown.
void TFormVickers::Berechnungsgrundlagen1Click()
{
    lk::Canvas& c = PaintBoxDown.Canvas;
    DrawFormulaBlock(c);
    DrawMeanDiagonal(c);
}

void TFormVickers::NeuZeichnen1Click()
{
    FormClose();
    Repaint();
}

// One tick: the checks run in this order, each on the values the previous
// one left, so the turning tick also draws the first frame upwards and the
// last one finishes the scene.
void TFormVickers::TimerDownTimer()
{
    Start1.SetEnabled(false);
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush = {kIndenterColour};
    c.Pen.Width = 1;

    StepDown();

    if (Step.IndenterY == kDwellY && !Step.Ascending)
        TimerDown.SetInterval(kDwellInterval);

    if (Step.IndenterY == kTurnY)
        Turn();

    // Up: drawn with the pen the turn left in the field colour, so the
    // outline wipes the trailing edge.
    if (Step.IndenterY <= kTurnY && Step.Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Width = 1;
        DrawIndenter(c, Step.IndenterY);
        --Step.IndenterY;
    }

    if (Step.IndenterY == kRestY && Step.Ascending)
        Finish();
}

// Lowest point: turn back. The tip is wiped, leaving its V-shaped impression
// in the specimen, and the square impression is shown from above with its
// diagonals and the mean diagonal.
void TFormVickers::Turn()
{
    Step.Ascending = true;
    TimerDown.SetInterval(kTravelInterval);
    lk::Canvas& down = PaintBoxDown.Canvas;
    down.Brush.Color = kFieldColour;
    down.Pen.Color = kFieldColour;
    DrawPyramid(down, kTurnY);

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawPlanSpecimen(c);
    c.Rectangle(192, 377, 231, 415);
    lk::Lines(c, kDiagonalD1);
    c.TextOut(235, 413, "d1");
    lk::Lines(c, kDiagonalD2);
    c.TextOut(168, 413, "d2");
    DrawMeanDiagonal(c);
    c.Font.Height = 18;
    DrawProjectionLines(c, 192, 230);
    DrawCentreLines(c, 176);
}

// Back at rest: a clean indenter over the traces, the force arrow and the
// formula beside the drawing; the test can be run again.
void TFormVickers::Finish()
{
    Start1.SetEnabled(true);
    TimerDown.SetEnabled(false);
    lk::Canvas& c = PaintBoxDown.Canvas;
    DrawPyramid(c, kRestY);
    DrawIndenter(c, kRestY);
    c.Brush.Color = kFieldColour;
    c.Pen.Color = kFieldColour;
    DrawPyramid(c, kRestY);
    c.Rectangle(42, 180, 548, 210);
    c.Brush.Color = kIndenterColour;
    c.Pen.Color = lk::clBlack;
    DrawIndenter(c, kRestY);
    DrawForceArrow(c, 80, 145);
    DrawFormulaBlock(c);
}

} // namespace mechanical
