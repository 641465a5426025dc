// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormBrinell.h"

#include <string>
#include <vector>

namespace mechanical {

namespace {

// Indenter positions: y of the lowest point of the ball. It rests at 200,
// touches the specimen surface (y = 270) and is held for the dwell from 271 on,
// and turns back at 280, 9 pixels deep in the specimen.
constexpr int kRestY = TFormBrinell::kRestY;
constexpr int kTurnY = 280;

const std::vector<std::string> kExplanation = {
    " Bei der Härteprüfung nach Brinell",
    " (DIN EN 6506-1, früher DIN 50351)",
    " dient eine Kugel aus gehärtetem",
    " Stahl oder aus Hartmetall als",
    " Eindringkörper.",
    "",
    " Dieser Körper mit dem bekannten",
    " Durchmesser D wird mit einer fest-",
    " gelegten Prüfkraft F senkrecht in",
    " die Oberfläche einer eben auf-",
    " liegenden Probe gedrückt.",
    " Die Prüfkraft ist innerhalb einer",
    " vorgegebenen Zeitspanne aufzu-",
    " bringen und muss 10 bis 15",
    " Sekunden lang einwirken.",
    " Aus dem Durchmesser d des",
    " Eindrucks, dem Kugeldurchmesser D",
    " und der Prüfkraft F wird die",
    " Brinellhärte HB berechnet.",
    "",
    " Das Verfahren wird vor allem bei",
    " Eisenwerkstoffen und Nichteisen-",
    " legierungen mit unterschiedlichen",
    " Gefügebestandteilen angewendet.",
    " Für sehr harte Werkstoffe und für",
    " dünne Randschichten ist es nicht",
    " geeignet.",
};

// The scene's labels.
constexpr lk::PlacedText kSceneLabels[] = {
    {50, 25, "Eindringkörper: Kugel aus gehärtetem Stahl. "},
    {110, 90, "Prüfkraft  F"},
    {205, 140, "D"},
    {390, 250, "Probe"},
};

// The formula block, in drawing order: texts by their top-left corner, and the
// fraction bars and the root sign as lines (a polyline through its points).
constexpr lk::PlacedText kFormulaTitle = {332, 75, "Brinellhärte  HB"};
constexpr lk::PlacedText kFormulaTexts2[] = {
    {370, 305, "d = Durchmesser"},
    {370, 335, "    des Eindrucks"},
    {375, 170, "0.204 * F"},
    {300, 210, "3.1415* D * (D   -    D    - d) "},
};
constexpr lk::Point kFractionBar2[] = {{320, 197}, {510, 197}};
constexpr lk::PlacedText kFormulaTexts3[] = {
    {253, 185, "HB = "},
    {470, 202, "2"}, // exponent of D
    {520, 202, "2"}, // exponent of d
};
constexpr lk::Point kRootSign[] = {{442, 218}, {447, 226}, {453, 205}, {545, 205}};

// The dimension d in the plan view: extension lines from the impression's
// edges, then the two arrow shafts from outside.
constexpr lk::Segment kDimensionLines[] = {
    {212, 374, 282, 374},
    {212, 418, 282, 418},
    {272, 350, 272, 374},
    {272, 418, 272, 442},
};

// The indenter at y: the holder (a trapezoid narrowing downwards) and the ball
// of diameter 66 below it, with the canvas's current pen and brush. Raised, the
// holder sits 2 pixels higher above the ball.
void DrawBall(lk::Canvas& c, int y, bool raised = false)
{
    const int h = raised ? 2 : 0;
    c.Polygon({{175, y - 40 - h}, {170, y - 80 - h}, {253, y - 80 - h}, {248, y - 40 - h}, {180, y - 40 - h}});
    c.Ellipse(179, y - 66, 245, y);
}

// The ball diameter D: a dimension line across the ball with a head at each end.
void DrawDiameterLine(lk::Canvas& c)
{
    lk::Line(c, 180, 167, 245, 167);
    lk::ArrowHead(c, {180, 167}, lk::Towards::Left, 10, 2);
    lk::ArrowHead(c, {245, 167}, lk::Towards::Right, 10, 2);
}

// HB = 0.102 * F / A and HB = 0.204 * F / (3.1415 * D * (D - root(D² - d²))),
// written in black beside the drawing.
void DrawFormulaBlock(lk::Canvas& c)
{
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Pen.Width = 2;
    DrawFormulaHead(c, kFormulaTitle, "HB = ");
    lk::Texts(c, kFormulaTexts2);
    lk::Line(c, kFractionBar2[0], kFractionBar2[1]);
    lk::Texts(c, kFormulaTexts3);
    c.Polyline(kRootSign);
}

// The impression seen from above, drawn when the indenter has reached its
// lowest point: specimen and impression, the dimension d, centre lines, and
// projection lines from the side view down to it.
void DrawPlanView(lk::Canvas& c)
{
    DrawPlanSpecimen(c);
    c.Ellipse(189, 374, 234, 418);

    // Dimension d: extension lines from the impression's edges and two
    // arrows pointing at them from outside.
    lk::Lines(c, kDimensionLines);
    c.Brush.Color = lk::clBlack;
    lk::ArrowHead(c, {272, 374}, lk::Towards::Down, 15, 4);
    lk::ArrowHead(c, {272, 418}, lk::Towards::Up, 15, 4);

    DrawCentreLines(c, 171);

    c.Font.Height = 20;
    c.TextOut(250, 380, "Durchmesser d");

    DrawProjectionLines(c, 189, 234);
}

} // namespace

TFormBrinell::TFormBrinell()
    : IndentationLesson("TFormBrinell", "Härtemessung nach Brinell (DIN EN 6506-1)", kExplanation)
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start.OnClick = [this] { StartClick(); };
    Berechnungsgrundlagen1.OnClick = [this] { Berechnungsgrundlagen1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerDown.OnTimer = [this] { TimerDownTimer(); };
}

void TFormBrinell::DrawIndenter(lk::Canvas& c, int y) { DrawBall(c, y); }

void TFormBrinell::FormClose()
{
    ResetRun();
    Start.SetEnabled(true);
    Berechnungsgrundlagen1.SetEnabled(true);
}

// The test set-up with the indenter where the animation has it: ball and
// holder above (or in) the specimen, force F and ball diameter D marked.
void TFormBrinell::PaintBoxHauptPaint()
{
    PaintSceneBase(40, 20);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawForceArrow(c, 50, 120);
    DrawDiameterLine(c);
    DrawSpecimen(c);

    DrawSceneLabels(c, kSceneLabels);
}

void TFormBrinell::StartClick()
{
    StartRun();
    Start.SetEnabled(false);
    Berechnungsgrundlagen1.SetEnabled(false);
    Repaint();
}

void TFormBrinell::Berechnungsgrundlagen1Click() { DrawFormulaBlock(PaintBoxHaupt.Canvas); }

void TFormBrinell::NeuZeichnen1Click()
{
    FormClose();
    Repaint();
}

// One tick: the checks run in this order, each on the values the previous
// one left, so the turning tick also draws the first raised frame and the
// last ascending tick also finishes the scene.
void TFormBrinell::TimerDownTimer()
{
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush = {kIndenterColour};
    c.Pen.Width = 1;
    StepDown();

    // The ball has entered the specimen: hold the load.
    if (Step.IndenterY == kDwellY && !Step.Ascending)
        TimerDown.SetInterval(kDwellInterval);

    // Lowest point: turn back. The ball is wiped, leaving its cap in the
    // specimen as the impression, and the impression is shown from above.
    if (Step.IndenterY == kTurnY) {
        Step.Ascending = true;
        TimerDown.SetInterval(kTravelInterval);
        c.Brush.Color = kFieldColour;
        c.Pen.Color = kFieldColour;
        c.Ellipse(179, 214, 245, 280);
        c.Rectangle(42, 200, 548, 230);
        DrawPlanView(PaintBoxHaupt.Canvas);
    }

    // Up: the field-coloured outline wipes the trailing edge.
    if (Step.IndenterY <= kTurnY && Step.Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Width = 1;
        c.Pen.Color = kFieldColour;
        DrawBall(c, Step.IndenterY, true);
        --Step.IndenterY;
    }

    // Back at rest: clean indenter, arrow and dimension line over the traces,
    // and the formula beside the drawing.
    if (Step.IndenterY == kRestY && Step.Ascending) {
        TimerDown.SetEnabled(false);
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, kRestY);
        c.Brush.Color = kFieldColour;
        c.Pen.Color = kFieldColour;
        c.Ellipse(179, 214, 245, 280);
        c.Rectangle(42, 180, 548, 230);
        c.Brush.Color = kIndenterColour;
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, kRestY);
        DrawForceArrow(c, 40, 120);
        DrawDiameterLine(c);
        c.Brush.Style = lk::bsClear;
        c.Font.Height = 18;
        c.TextOut(205, 140, "D");
        DrawFormulaBlock(c);
    }
}

} // namespace mechanical
