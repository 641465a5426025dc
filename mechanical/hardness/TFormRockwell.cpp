// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormRockwell.h"

#include <string>
#include <vector>

namespace mechanical {

namespace {

// Indenter positions: y of the cone's foot line plus 15, the tip is 5 pixels
// lower. The preliminary force acts from 265 (tip at 270, the surface), the
// test force from 268 (tip at 273, the depth to), and the indenter turns back
// at 277 (tip at 282, the total depth tges).
constexpr int kRestY = TFormRockwell::kRestY;
constexpr int kPreliminaryY = 265;
constexpr int kTestForceY = 268;
constexpr int kLowestY = 277;
constexpr int kLiftY = 276;

// Timer intervals: approach, preliminary force, test force (the fast travel
// and the test-force dwell are the shared ones), and the hold at the bottom.
constexpr int kPreliminaryInterval = 200;
constexpr int kHoldInterval = 3000;

const std::vector<std::string> kExplanation = {
    " Bei der Härteprüfung nach",
    " Rockwell (DIN EN 6508-1),",
    " Verfahren HRC, dient ein",
    " Diamantkegel mit einem Spitzen-",
    " winkel von 120° als Eindring-",
    " körper.",
    " Er wird senkrecht in die Ober-",
    " fläche einer eben aufliegenden",
    " Probe gedrückt, und zwar",
    " zuerst mit einer Prüfvor-",
    " kraft Fo, dann zusätzlich",
    " mit der Prüfkraft F.",
    " Die Härte wird aus der Eindring-",
    " tiefe ermittelt: Nach dem Weg-",
    " nehmen der Prüfkraft F werden",
    " die bleibende Eindringtiefe t",
    " und der Härtewert an einer",
    " Messuhr abgelesen.",
    " Das Verfahren hat eine",
    " kurze Prüfzeit und lässt",
    " sich automatisieren.",
    " Bei sehr harten Werkstoffen",
    " ist es jedoch ungenau, weil",
    " sich bei kleinen Eindring-",
    " tiefen die Abrundung der",
    " Kegelspitze auswirkt.",
    "",
    " ",
    "",
    " ",
    "",
    " ",
};

// The scene's labels.
constexpr lk::PlacedText kSceneLabels[] = {
    {15, 25, "Eindringkörper: stumpfer Diamantkegel mit 120° Spitzenwinkel."},
    {80, 303, "Probe"},
    {15, 50, "Rockwellhärte wird über die Eindringtiefe ermittelt"},
};

// The dimension of the depth to under the preliminary force: the surface
// (y = 270) and the tip under Fo (y = 273) with a head on each.
constexpr lk::Segment kDepthTo[] = {
    {285, 270, 395, 270},
    {285, 273, 395, 273},
    {385, 230, 385, 270},
    {385, 273, 385, 326},
};
// The total depth tges from the surface to the tip under Fo + F (y = 282).
constexpr lk::Segment kDepthTotal[] = {
    {300, 270, 520, 270},
    {200, 282, 520, 282},
    {500, 230, 500, 270},
    {500, 286, 500, 326},
};
// The remaining depth t from the tip under Fo to the bottom of the impression.
constexpr lk::Segment kDepthRemaining[] = {
    {300, 273, 520, 273},
    {200, 282, 50, 282},
    {440, 230, 440, 270},
    {440, 286, 440, 326},
};

// A small open arrowhead: the triangle's outline only.
void HeadOutline(lk::Canvas& c, lk::Point tip, lk::Point a, lk::Point b) { c.Polyline({tip, a, b, tip}); }

// The plan view's centre lines and the projection lines from the edges of
// the impression; both are drawn twice in the lowest-point tick.
void DrawPlanGuides(lk::Canvas& c)
{
    DrawCentreLines(c, 176);
    c.Font.Height = 18;
    DrawProjectionLines(c, 190, 234);
}

} // namespace

TFormRockwell::TFormRockwell()
    : IndentationLesson("TFormRockwell", "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)", kExplanation)
{
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerDown.OnTimer = [this] { TimerDownTimer(); };
}

void TFormRockwell::DrawIndenter(lk::Canvas& c, int y)
{
    DrawTipHolder(c, y);
    c.Polygon({{174, y - 15}, {212, y + 5}, {246, y - 15}});
}

void TFormRockwell::FormClose()
{
    ResetRun();
    Start1.SetEnabled(true);
}

// The set-up with the indenter where the animation has it: cone and holder
// above (or in) the specimen, the test force marked.
void TFormRockwell::PaintBoxHauptPaint()
{
    PaintSceneBase(10, 10);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawForceArrow(c, 80, 145);
    DrawSpecimen(c);

    DrawSceneLabels(c, kSceneLabels);
}

void TFormRockwell::Start1Click()
{
    StartRun();
    Start1.SetEnabled(false);
    Repaint();
}

void TFormRockwell::NeuZeichnen1Click()
{
    FormClose();
    Repaint();
}

// One tick: the checks run in this order, each on the values the previous
// one left.
void TFormRockwell::TimerDownTimer()
{
    Start1.SetEnabled(false);
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush = {kIndenterColour};
    c.Pen.Width = 1;

    StepDown();

    if (Step.IndenterY == kPreliminaryY && !Step.Ascending)
        PreliminaryForce();
    if (Step.IndenterY == kTestForceY && !Step.Ascending)
        TestForce();
    if (Step.IndenterY == kLowestY)
        LowestPoint();
    if (Step.IndenterY == kLiftY && Step.Ascending)
        TestForceLifted();

    // Up: in the lowest-point tick the indenter is drawn once more in full
    // colour; in the lifting tick in the field colour, and afterwards red
    // with the field-coloured outline that wipes the trailing edge.
    if (Step.IndenterY <= kLowestY && Step.Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Width = 1;
        DrawIndenter(c, Step.IndenterY);
        --Step.IndenterY;
    }

    if (Step.IndenterY == kRestY && Step.Ascending)
        Finish();
}

// The tip touches the surface: the preliminary force Fo is applied slowly.
void TFormRockwell::PreliminaryForce()
{
    TimerDown.SetInterval(kPreliminaryInterval);
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.TextOut(60, 85, "Prüfvorkraft Fo");
}

// The tip has reached the depth to: the test force F is added and held.
void TFormRockwell::TestForce()
{
    TimerDown.SetInterval(kDwellInterval);
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.TextOut(60, 85, "Prüfvorkraft Fo");
    c.TextOut(60, 110, "+ Prüfkraft F");
    c.Font.Height = 14;
    c.TextOut(335, 210, "Fo -> to");
    lk::Lines(c, kDepthTo);
    HeadOutline(c, {385, 273}, {383, 280}, {387, 280});
    HeadOutline(c, {385, 270}, {383, 260}, {387, 260});
}

// The total depth tges is reached: hold for 3 s, show the impression from
// above and dimension tges and the remaining depth t.
void TFormRockwell::LowestPoint()
{
    Step.Ascending = true;
    TimerDown.SetInterval(kHoldInterval);

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawPlanSpecimen(c);
    c.Ellipse(190, 374, 234, 418);

    c.Font.Height = 14;
    c.TextOut(450, 210, "Fo + F -> tges");
    c.Brush.Color = lk::clBlack;
    lk::Lines(c, kDepthTotal);
    lk::ArrowHead(c, {500, 270}, lk::Towards::Down, 20, 4);
    lk::ArrowHead(c, {500, 282}, lk::Towards::Up, 20, 4);

    DrawPlanGuides(c);

    c.Pen = {lk::clBlack, 1};
    c.Font.Height = 14;
    c.TextOut(400, 210, "F  ->  t");
    lk::Lines(c, kDepthRemaining);
    HeadOutline(c, {440, 273}, {438, 260}, {442, 260});
    HeadOutline(c, {440, 282}, {438, 295}, {442, 295});

    DrawPlanGuides(c);
}

// After the hold the test force is taken off: the cone's tip and the force
// labels are wiped, and the indenter rises fast.
void TFormRockwell::TestForceLifted()
{
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush.Color = kFieldColour;
    c.Pen.Color = kFieldColour;
    DrawPointedTip(c, Step.IndenterY);
    TimerDown.SetInterval(kTravelInterval);
    c.Rectangle(50, 80, 200, 140);
    c.Rectangle(22, 230, 330, 269);
}

// Back at rest: a clean indenter; the test can be run again.
void TFormRockwell::Finish()
{
    Start1.SetEnabled(true);
    TimerDown.SetEnabled(false);
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush.Color = kFieldColour;
    c.Pen.Color = kFieldColour;
    DrawPointedTip(c, kRestY);
    c.Brush.Color = kIndenterColour;
    c.Pen.Color = lk::clBlack;
    DrawIndenter(c, kRestY);
}

} // namespace mechanical
