#include "TFormBrinell.h"

#include "lessonwindow.h"

#include <span>
#include <string>
#include <vector>

namespace mechanical {

namespace {

constexpr lk::Color clOuter = lk::hex(0x38FFFE);
constexpr lk::Color clField = lk::hex(0xFFFF7F); // drawing field, also the eraser
constexpr lk::Color clIndenter = lk::hex(0xDE0000);
constexpr lk::Color clSpecimen = lk::clSilver;
constexpr lk::Color clMemo = lk::hex(0xFFFF80);

constexpr int kBoxWidth = 570;
constexpr int kBoxHeight = 480;

// Indenter positions: y of the lowest point of the ball. It rests at 200,
// touches the specimen surface (y = 270) and is held for the dwell from 271 on,
// and turns back at 280, 9 pixels deep in the specimen.
constexpr int kRestY = 200;
constexpr int kDwellY = 271;
constexpr int kTurnY = 280;

// Timer intervals: the indenter travels fast, the load is held for 9 ticks of
// 1.5 s (about 13.5 s, within the 10 to 15 s the standard asks for).
constexpr int kTravelInterval = 10;
constexpr int kDwellInterval = 1500;

// Step state of the animation.
int IndenterY;
bool Ascending;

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
struct FormulaText {
    int x, y;
    const char* text;
};
constexpr FormulaText kFormulaTexts1[] = {
    {332, 75, "Brinellhärte  HB"},
    {270, 125, "HB = "},
    {335, 110, "0.102 * Prüfkraft F "},
    {330, 140, "Eindruckoberfläche A "},
};
constexpr lk::Point kFractionBar1[] = {{320, 137}, {500, 137}};
constexpr FormulaText kFormulaTexts2[] = {
    {370, 305, "d = Durchmesser"},
    {370, 335, "    des Eindrucks"},
    {375, 170, "0.204 * F"},
    {300, 210, "3.1415* D * (D   -    D    - d) "},
};
constexpr lk::Point kFractionBar2[] = {{320, 197}, {510, 197}};
constexpr FormulaText kFormulaTexts3[] = {
    {253, 185, "HB = "},
    {470, 202, "2"}, // exponent of D
    {520, 202, "2"}, // exponent of d
};
constexpr lk::Point kRootSign[] = {{442, 218}, {447, 226}, {453, 205}, {545, 205}};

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
    c.MoveTo(212, startY);
    c.LineTo(212, 120);
    c.Polygon({{212, 120}, {206, 100}, {218, 100}});
}

// The ball diameter D: a dimension line across the ball with a head at each end.
void DrawDiameterLine(lk::Canvas& c)
{
    c.MoveTo(180, 167);
    c.LineTo(245, 167);
    c.Polygon({{180, 167}, {190, 165}, {190, 169}});
    c.Polygon({{245, 167}, {235, 165}, {235, 169}});
}

void DrawTexts(lk::Canvas& c, std::span<const FormulaText> texts)
{
    for (const FormulaText& t : texts)
        c.TextOut(t.x, t.y, t.text);
}

void DrawLine(lk::Canvas& c, std::span<const lk::Point, 2> line)
{
    c.MoveTo(line[0].x, line[0].y);
    c.LineTo(line[1].x, line[1].y);
}

// HB = 0.102 * F / A and HB = 0.204 * F / (3.1415 * D * (D - root(D² - d²))),
// written in black beside the drawing.
void DrawFormulaBlock(lk::Canvas& c)
{
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Pen.Width = 2;
    DrawTexts(c, kFormulaTexts1);
    DrawLine(c, kFractionBar1);
    DrawTexts(c, kFormulaTexts2);
    DrawLine(c, kFractionBar2);
    DrawTexts(c, kFormulaTexts3);
    c.Polyline(kRootSign);
}

// The impression seen from above, drawn when the indenter has reached its
// lowest point: specimen and impression, the dimension d, centre lines, and
// projection lines from the side view down to it.
void DrawPlanView(lk::Canvas& c)
{
    c.Brush.Style = lk::bsSolid;
    c.Brush.Color = clSpecimen;
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psSolid;
    c.Rectangle(50, 340, 380, 450);
    c.Ellipse(189, 374, 234, 418);

    // Dimension d: extension lines from the impression's edges and two
    // arrows pointing at them from outside.
    c.MoveTo(212, 374);
    c.LineTo(282, 374);
    c.MoveTo(212, 418);
    c.LineTo(282, 418);
    c.MoveTo(272, 350);
    c.LineTo(272, 374);
    c.MoveTo(272, 418);
    c.LineTo(272, 442);
    c.Brush.Color = lk::clBlack;
    c.Polygon({{272, 374}, {276, 359}, {268, 359}});
    c.Polygon({{272, 418}, {276, 433}, {268, 433}});

    c.Pen.Style = lk::psDot;
    c.MoveTo(212, 260);
    c.LineTo(212, 432);
    c.MoveTo(171, 396);
    c.LineTo(248, 396);

    c.Font.Height = 20;
    c.TextOut(250, 380, "Durchmesser d");

    c.MoveTo(189, 270);
    c.LineTo(189, 395);
    c.MoveTo(234, 270);
    c.LineTo(234, 395);
}

// Back to rest: indenter at the top, going down next.
void SetRestState()
{
    IndenterY = kRestY;
    Ascending = false;
}

} // namespace

TFormBrinell::Steps TFormBrinell::StepState() { return {IndenterY, Ascending}; }

TFormBrinell::TFormBrinell() : lk::Form("TFormBrinell")
{
    SetRestState(); // program start

    OnCreate = [this] { FormCreate(); };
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
    SetUpLessonWindow(*this, "Härtemessung nach Brinell (DIN EN 6506-1)");

    const lk::Font boxFont{"MS Sans Serif", 18, false, lk::clBlack};
    PaintBoxHaupt.SetFont(boxFont);
    PaintBoxDown.SetFont(boxFont);

    MemoErlaeuterung.SetColor(clMemo);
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
    SetRestState();
    TimerDown.SetEnabled(false);
    Start.SetEnabled(true);
    Berechnungsgrundlagen1.SetEnabled(true);
}

// The test set-up with the indenter where the animation has it: ball and
// holder above (or in) the specimen, force F and ball diameter D marked.
void TFormBrinell::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psSolid;
    c.Pen.Mode = lk::pmCopy;
    c.Brush.Style = lk::bsSolid;

    c.Brush.Color = clOuter;
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    c.Brush.Color = clField;
    c.Rectangle(40, 20, PaintBoxHaupt.Width() - 20, PaintBoxHaupt.Height() - 20);

    c.Brush.Color = clIndenter;
    DrawIndenter(c, IndenterY);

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
    Ascending = false;
    Repaint();
}

void TFormBrinell::Berechnungsgrundlagen1Click() { DrawFormulaBlock(PaintBoxHaupt.Canvas); }

void TFormBrinell::NeuZeichnen1Click()
{
    SetRestState();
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
    c.Brush.Style = lk::bsSolid;
    c.Brush.Color = clIndenter;
    c.Pen.Width = 1;

    // Down: each frame is drawn over the previous one without erasing, so the
    // holder's black top edges pile up into the growing load rod.
    if (IndenterY < kTurnY && !Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, IndenterY);
        ++IndenterY;
    }

    // The ball has entered the specimen: hold the load.
    if (IndenterY == kDwellY && !Ascending)
        TimerDown.SetInterval(kDwellInterval);

    // Lowest point: turn back. The ball is wiped, leaving its cap in the
    // specimen as the impression, and the impression is shown from above.
    if (IndenterY == kTurnY) {
        Ascending = true;
        TimerDown.SetInterval(kTravelInterval);
        c.Brush.Color = clField;
        c.Pen.Color = clField;
        c.Ellipse(179, 214, 245, 280);
        c.Rectangle(42, 200, 548, 230);
        DrawPlanView(PaintBoxHaupt.Canvas);
    }

    // Up: the field-coloured outline wipes the trailing edge.
    if (IndenterY <= kTurnY && Ascending) {
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Width = 1;
        c.Pen.Color = clField;
        DrawIndenter(c, IndenterY, true);
        --IndenterY;
    }

    // Back at rest: clean indenter, arrow and dimension line over the traces,
    // and the formula beside the drawing.
    if (IndenterY == kRestY && Ascending) {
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
