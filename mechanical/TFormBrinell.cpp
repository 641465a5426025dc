#include "TFormBrinell.h"

#include "lessonwindow.h"

#include <string>
#include <vector>

namespace mechanical {

namespace {

constexpr lk::Color clField = lk::hex(0xFFFF7F); // drawing field, also the eraser
constexpr lk::Color clIndenter = lk::hex(0xDE0000);
constexpr lk::Color clSpecimen = lk::clSilver;

constexpr int kBoxWidth = 570;
constexpr int kBoxHeight = 480;

// Indenter positions: y of the lowest point of the ball. It rests at 200,
// touches the specimen surface (y = 270) and is held for the dwell from 271 on,
// and turns back at 280, 9 pixels deep in the specimen.
constexpr int kRestY = TFormBrinell::kRestY;
constexpr int kDwellY = 271;
constexpr int kTurnY = 280;

// Timer intervals: the indenter travels fast, the load is held for 9 ticks of
// 1.5 s (about 13.5 s, within the 10 to 15 s the standard asks for).
constexpr int kTravelInterval = 10;
constexpr int kDwellInterval = 1500;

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

// The formula block, in drawing order: texts by their top-left corner, and the
// fraction bars and the root sign as lines (a polyline through its points).
constexpr lk::PlacedText kFormulaTexts1[] = {
    {332, 75, "Brinellhärte  HB"},
    {270, 125, "HB = "},
    {335, 110, "0.102 * Prüfkraft F "},
    {330, 140, "Eindruckoberfläche A "},
};
constexpr lk::Point kFractionBar1[] = {{320, 137}, {500, 137}};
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

// The plan view's lines: the dimension d (extension lines from the
// impression's edges, then the two arrow shafts from outside), the dotted
// centre lines, and the projection lines down from the side view.
constexpr lk::Segment kDimensionLines[] = {
    {212, 374, 282, 374},
    {212, 418, 282, 418},
    {272, 350, 272, 374},
    {272, 418, 272, 442},
};
constexpr lk::Segment kCentreLines[] = {
    {212, 260, 212, 432},
    {171, 396, 248, 396},
};
constexpr lk::Segment kProjectionLines[] = {
    {189, 270, 189, 395},
    {234, 270, 234, 395},
};

// The indenter at y: the holder (a trapezoid narrowing downwards) and the ball
// of diameter 66 below it, with the canvas's current pen and brush. Raised, the
// holder sits 2 pixels higher above the ball.
void DrawIndenter(lk::Canvas& c, int y, bool raised = false)
{
    const int h = raised ? 2 : 0;
    c.Polygon({{175, y - 40 - h}, {170, y - 80 - h}, {253, y - 80 - h}, {248, y - 40 - h}, {180, y - 40 - h}});
    c.Ellipse(179, y - 66, 245, y);
}

// The test force: an arrow down onto the holder, from startY to its tip at 120.
void DrawForceArrow(lk::Canvas& c, int startY)
{
    lk::Line(c, 212, startY, 212, 120);
    lk::ArrowHead(c, {212, 120}, lk::Towards::Down, 20, 6);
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
    lk::Texts(c, kFormulaTexts1);
    lk::Line(c, kFractionBar1[0], kFractionBar1[1]);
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
    c.Brush = {clSpecimen};
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psSolid;
    c.Rectangle(50, 340, 380, 450);
    c.Ellipse(189, 374, 234, 418);

    // Dimension d: extension lines from the impression's edges and two
    // arrows pointing at them from outside.
    lk::Lines(c, kDimensionLines);
    c.Brush.Color = lk::clBlack;
    lk::ArrowHead(c, {272, 374}, lk::Towards::Down, 15, 4);
    lk::ArrowHead(c, {272, 418}, lk::Towards::Up, 15, 4);

    c.Pen.Style = lk::psDot;
    lk::Lines(c, kCentreLines);

    c.Font.Height = 20;
    c.TextOut(250, 380, "Durchmesser d");

    lk::Lines(c, kProjectionLines);
}

} // namespace

TFormBrinell::TFormBrinell() : LessonWindow("TFormBrinell", Lesson("Härtemessung nach Brinell (DIN EN 6506-1)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start.OnClick = [this] { StartClick(); };
    Berechnungsgrundlagen1.OnClick = [this] { Berechnungsgrundlagen1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerDown.OnTimer = [this] { TimerDownTimer(); };
}

void TFormBrinell::FormCreate()
{
    const lk::Font boxFont{"MS Sans Serif", 18, false, lk::clBlack};
    PaintBoxHaupt.SetFont(boxFont);
    PaintBoxDown.SetFont(boxFont);

    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(true);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.SetLines(kExplanation);
}

// Lays the components out at every paint: the two boxes on top of each other
// right of the explanation, which fills the left edge down to the status bar.
void TFormBrinell::FormPaint()
{
    SetAutoScroll(false);
    const int left = lk::div(Width() - kBoxWidth + 226, 2);
    const int top = lk::div(Height() - kBoxHeight - 80, 2);
    PaintBoxHaupt.SetBounds(left, top, kBoxWidth, kBoxHeight);
    PaintBoxDown.SetBounds(left, top, kBoxWidth, kBoxHeight);
    MemoErlaeuterung.SetBounds(0, 0, 225, Height() - StatusBarHilfe.Height() - 25);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
}

void TFormBrinell::FormClose()
{
    Step = {};
    TimerDown.SetEnabled(false);
    Start.SetEnabled(true);
    Berechnungsgrundlagen1.SetEnabled(true);
}

// The test set-up with the indenter where the animation has it: ball and
// holder above (or in) the specimen, force F and ball diameter D marked.
void TFormBrinell::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clBlack, 1};
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    c.Brush.Color = clField;
    c.Rectangle(40, 20, PaintBoxHaupt.Width() - 20, PaintBoxHaupt.Height() - 20);

    c.Brush.Color = clIndenter;
    DrawIndenter(c, Step.IndenterY);

    DrawForceArrow(c, 50);
    DrawDiameterLine(c);

    c.Brush.Color = clSpecimen;
    c.Rectangle(50, 270, 380, 300);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.TextOut(50, 25, "Eindringkörper: Kugel aus gehärtetem Stahl. ");
    c.TextOut(110, 90, "Prüfkraft  F");
    c.TextOut(205, 140, "D");
    c.TextOut(390, 250, "Probe");
}

void TFormBrinell::StartClick()
{
    TimerDown.SetInterval(kTravelInterval);
    TimerDown.SetEnabled(true);
    Start.SetEnabled(false);
    Berechnungsgrundlagen1.SetEnabled(false);
    Step.Ascending = false;
    Repaint();
}

void TFormBrinell::Berechnungsgrundlagen1Click() { DrawFormulaBlock(PaintBoxHaupt.Canvas); }

void TFormBrinell::NeuZeichnen1Click()
{
    Step = {};
    TimerDown.SetEnabled(false);
    Start.SetEnabled(true);
    Berechnungsgrundlagen1.SetEnabled(true);
    Repaint();
}

// One tick: the checks run in this order, each on the values the previous
// one left, so the turning tick also draws the first raised frame and the
// last ascending tick also finishes the scene.
void TFormBrinell::TimerDownTimer()
{
    lk::Canvas& c = PaintBoxDown.Canvas;
    c.Brush = {clIndenter};
    c.Pen.Width = 1;

    // Down: each frame is drawn over the previous one without erasing, so the
    // holder's black top edges pile up into the growing load rod.
    if (Step.IndenterY < kTurnY && !Step.Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, Step.IndenterY);
        ++Step.IndenterY;
    }

    // The ball has entered the specimen: hold the load.
    if (Step.IndenterY == kDwellY && !Step.Ascending)
        TimerDown.SetInterval(kDwellInterval);

    // Lowest point: turn back. The ball is wiped, leaving its cap in the
    // specimen as the impression, and the impression is shown from above.
    if (Step.IndenterY == kTurnY) {
        Step.Ascending = true;
        TimerDown.SetInterval(kTravelInterval);
        c.Brush.Color = clField;
        c.Pen.Color = clField;
        c.Ellipse(179, 214, 245, 280);
        c.Rectangle(42, 200, 548, 230);
        DrawPlanView(PaintBoxHaupt.Canvas);
    }

    // Up: the field-coloured outline wipes the trailing edge.
    if (Step.IndenterY <= kTurnY && Step.Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Width = 1;
        c.Pen.Color = clField;
        DrawIndenter(c, Step.IndenterY, true);
        --Step.IndenterY;
    }

    // Back at rest: clean indenter, arrow and dimension line over the traces,
    // and the formula beside the drawing.
    if (Step.IndenterY == kRestY && Step.Ascending) {
        TimerDown.SetEnabled(false);
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, kRestY);
        c.Brush.Color = clField;
        c.Pen.Color = clField;
        c.Ellipse(179, 214, 245, 280);
        c.Rectangle(42, 180, 548, 230);
        c.Brush.Color = clIndenter;
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, kRestY);
        DrawForceArrow(c, 40);
        DrawDiameterLine(c);
        c.Brush.Style = lk::bsClear;
        c.Font.Height = 18;
        c.TextOut(205, 140, "D");
        DrawFormulaBlock(c);
    }
}

} // namespace mechanical
