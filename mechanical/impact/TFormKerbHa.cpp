// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormKerbHa.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace mechanical {

namespace {

constexpr lk::Point kPivot = {260, 220};
constexpr double kHammerRadius = 159.2; // 0.8 of the arm's design length 199
constexpr double kArmRadius = 127.36;   // 0.8 of the hammer radius

// The hammer is raised to 20 degrees, swings in steps of 5 degrees, and the
// last step draws it at 255 degrees, high on the left.
constexpr int kStartAngle = 20;
constexpr int kAngleStep = 5;
constexpr int kEndAngle = 260;
constexpr int kRestAngle = 255;
// Past this angle the hammer has gone through the specimen.
constexpr int kBrokenAngle = 195;

constexpr lk::Color clSheet = lk::hex(0xFFFF7F);
constexpr lk::Color clNearBlack = lk::hex(0x010000);
constexpr lk::Color clColumn = lk::hex(0xACACAC);
constexpr lk::Color clBasePlate = lk::hex(0x3C0000);
constexpr lk::Color clHammer = lk::hex(0x0000FF);

const std::vector<std::string> kExplanation = {
    " Der Kerbschlagbiegeversuch ist",
    " ein Verfahren zur qualitativen",
    " Bestimmung des Zähigkeits-",
    " verhaltens eines Werkstücks.",
    " Der Pendelhammer des Pendel-",
    " schlagwerks fällt aus der Höhe H",
    " auf die gekerbte Probe, die in",
    " einem Widerlager liegt.",
    " Die Hammerfinne schlägt die",
    " Probe durch.",
    " Gemessen wird die bis zum Bruch",
    " verbrauchte Verformungsarbeit.",
    " Der Probenquerschnitt (Ao) im",
    " Kerbgrund befindet sich dabei",
    " im dreiachsigen Spannungszustand.",
    " Eine Versuchsreihe mit Proben",
    " aus demselben Werkstoff bei",
    " verschiedenen Temperaturen ergibt",
    " die Kerbschlagarbeit-",
    " Temperatur-Kurve.",
    " ",
};

constexpr lk::PlacedText kSceneLabels[] = {
    {255, 360, "  ISO-V- "},
    {258, 370, "  Probe "},
    {230, 344, "Widerlager"},
    {190, 165, "Ableseskala"},
};

constexpr lk::PlacedText kSpecimenLabels[] = {
    {60, 2, "Hammerfinne"},
    {320, 32, "Ao"},
    {260, 90, "Widerlager"},
    {170, 10, "Kraft F"},
};

constexpr lk::PlacedText kFormulaTexts[] = {
    {10, 10, "Kerbschlagarbeit:"},
    {5, 30, "  Av = F(H - h)  "},
    {5, 50, "  Kerbschlagzähigkeit ="},
    {150, 40, "  Kerbschlagarbeit (Av)"},
    {150, 60, "  Restquerschnitt (Ao)"},
};

// The drop height H on the right and the rise height h on the left: extension
// lines at the hammer's heights and the floor, and the dimension line.
constexpr lk::Segment kDropHeight[] = {
    {350, 70, 510, 70},
    {330, 378, 510, 378},
    {460, 70, 460, 378},
};
constexpr lk::Segment kRiseHeight[] = {
    {10, 260, 70, 260},
    {10, 378, 190, 378},
    {60, 260, 60, 378},
};

lk::Point OnCircle(int angle, double radius)
{
    const double a = angle * std::numbers::pi / 180.0;
    return {kPivot.x + lk::Round(std::sin(a) * radius), kPivot.y - lk::Round(std::cos(a) * radius)};
}

void Circle(lk::Canvas& c, lk::Point centre, int r) { c.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r); }

// The moving hammer in not-xor: its head, the arm and, thinner, the striking
// edge towards the direction of the swing.
void InvertHammer(lk::Canvas& c, int angle)
{
    Circle(c, HammerCentre(angle), 20);
    lk::Line(c, kPivot, ArmEnd(angle));
}
void InvertEdge(lk::Canvas& c, int angle) { lk::Line(c, HammerCentre(angle), HammerCentre(angle + 8)); }

} // namespace

lk::Point HammerCentre(int angle) { return OnCircle(angle, kHammerRadius); }
lk::Point ArmEnd(int angle) { return OnCircle(angle, kArmRadius); }

TFormKerbHa::TFormKerbHa()
    : LessonWindow("TFormKerbHa",
                   Lesson("Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1): Pendelschlagwerk (schematisch)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBox3achsig.OnPaint = [this] { PaintBox3achsigPaint(); };
    PaintBoxProbe.OnPaint = [this] { PaintBoxProbePaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    Neu1.OnClick = [this] { Neu1Click(); };
    TimerHammer1.OnTimer = [this] { TimerHammer1Timer(); };
}

void TFormKerbHa::FormCreate()
{
    SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});
    PaintBoxHaupt.SetBounds(260, 5, 520, 450);
    MemoErlaeuterung.SetBounds(8, PaintBoxHaupt.Top() - 2, 250, PaintBoxHaupt.Height() - 70);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetLines(kExplanation);
}

// The specimen drawing and the formula panel sit below, over the lower edge
// of the tester.
void TFormKerbHa::FormPaint()
{
    SetAutoScroll(false);
    PaintBox3achsig.SetBounds(PaintBoxHaupt.Left() - 252, Height() - 180, 400, 120);
    PaintBoxProbe.SetBounds(420, Height() - 150, 360, 80);
}

void TFormKerbHa::FormClose() { Neu1Click(); }

// The tester with the hammer raised on the right, ready to swing.
void TFormKerbHa::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // Background: white at the top fading to yellow, two pixels a step.
    c.Pen.Mode = lk::pmCopy;
    c.Pen.Width = 2;
    for (int i = 0; i <= 220; ++i) {
        c.Pen.Color = lk::rgb(255, 255, 255 - i);
        lk::Line(c, 4, 2 * i, PaintBoxHaupt.Width(), 2 * i);
    }

    // Reading dial: a grey ring round the pivot with seven marks on its left half.
    c.Brush = {lk::clWhite};
    c.Pen = {lk::clBlack, 1};
    c.Ellipse(220, 180, 300, 260);
    c.Brush.Color = lk::clSilver;
    c.Ellipse(225, 185, 295, 255);
    c.Brush.Color = lk::clWhite;
    c.Ellipse(230, 190, 290, 250);
    c.Pen.Width = 3;
    constexpr double r = 398.0 / 9.0;
    for (int i = 6; i <= 12; ++i) {
        const double a = 30 * i * std::numbers::pi / 180.0;
        lk::Line(c, kPivot.x + lk::Round(std::sin(a) * 0.9 * r), kPivot.y - lk::Round(std::cos(a) * 0.9 * r),
                 kPivot.x + lk::Round(std::sin(a) * 0.8 * r), kPivot.y - lk::Round(std::cos(a) * 0.8 * r));
    }

    // Base plate, column, pivot.
    c.Pen.Width = 1;
    c.Brush.Color = clBasePlate;
    c.Rectangle(30, 415, 490, 423);
    c.Brush.Color = clColumn;
    c.Polygon({{210, 420}, {310, 420}, {270, 190}, {250, 190}});
    c.Brush.Color = lk::clSilver;
    c.Ellipse(250, 210, 270, 230);

    // The hammer at rest, raised to the start angle.
    Step.HammerAngle = kStartAngle;
    const lk::Point h = HammerCentre(kStartAngle);
    c.Pen.Width = 10;
    lk::Line(c, kPivot, h);
    c.Pen.Width = 1;
    c.Brush.Color = clHammer;
    Circle(c, h, 30);
    c.Brush.Color = lk::clBlack;
    Circle(c, h, 22);
    c.Brush.Color = lk::clWhite;
    c.Polygon({h, {h.x + 28, h.y + 7}, {h.x + 21, h.y + 19}});

    // Anvil with the specimen on its support.
    c.Pen = {lk::clBlack, 5};
    lk::Line(c, 218, 385, 302, 385);
    c.Brush.Color = clHammer;
    c.Rectangle(255, 375, 265, 385);
    c.Brush.Color = lk::clRed;
    c.Rectangle(245, 360, 255, 385);
    c.Polygon({{210, 420}, {310, 420}, {303, 385}, {217, 385}});

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.TextOut(20, 20, "Pendelschlagwerk (schematisch)");
    c.Font.Height = 12;
    lk::Texts(c, kSceneLabels);
}

// The notched specimen between the supports with the striking edge above it,
// and its cross-section Ao beside it.
void TFormKerbHa::PaintBox3achsigPaint()
{
    lk::Canvas& c = PaintBox3achsig.Canvas;
    c.Font.Color = lk::clBlack;
    c.Pen = {lk::clBlack, 1};
    c.Brush = {clSheet};
    c.Rectangle(0, 0, 400, 120);
    c.Font.Height = 14;
    lk::Texts(c, kSpecimenLabels);

    c.Brush.Color = lk::clWhite;
    c.Rectangle(340, 56, 380, 70);
    c.Brush.Color = lk::clSilver;
    c.Rectangle(340, 30, 380, 56);
    c.Polygon({{50, 30}, {260, 30}, {260, 70}, {160, 70}, {155, 56}, {150, 70}, {50, 70}});

    c.Brush.Color = lk::clWhite;
    c.Polygon({{155, 30}, {162, 10}, {148, 10}});
    lk::Line(c, 155, 50, 155, 30);
    lk::Line(c, 155, 30, 151, 37);
    lk::Line(c, 155, 30, 159, 37);

    c.Pen.Width = 6;
    c.Polyline({{20, 73}, {65, 73}, {50, 90}});
    c.Polyline({{287, 73}, {245, 73}, {260, 90}});
}

// Av = F(H - h), and the impact strength as Av over the residual cross-section.
void TFormKerbHa::PaintBoxProbePaint()
{
    lk::Canvas& c = PaintBoxProbe.Canvas;
    c.Font.Color = lk::clBlack;
    c.Pen = {lk::clBlack, 1};
    c.Brush = {clSheet};
    c.Rectangle(0, 0, 360, 80);
    c.Pen = {clNearBlack, 2};
    c.Font.Height = 14;
    lk::Texts(c, kFormulaTexts);
    lk::Line(c, 150, 60, 290, 60);
}

void TFormKerbHa::Start1Click()
{
    Start1.SetEnabled(false);
    TimerHammer1.SetEnabled(true);
    Step.HammerAngle = kStartAngle;
    Step.HammerPrevAngle = kStartAngle;
    Neu1.SetEnabled(true);
}

// Draws the scene afresh while the tester is hidden, then shows it again.
void TFormKerbHa::Neu1Click()
{
    PaintBoxHaupt.SetVisible(false);
    PaintBoxHauptPaint();
    PaintBoxProbePaint();
    PaintBoxHaupt.SetVisible(true);
    Start1.SetEnabled(true);
    Neu1.SetEnabled(false);
    TimerHammer1.SetEnabled(false);
}

// One tick of the swing: the hammer one step further, the broken specimen
// once the hammer is through; the tick after the last step finishes.
void TFormKerbHa::TimerHammer1Timer()
{
    if (Step.HammerAngle == kEndAngle) {
        Finish();
        return;
    }
    MoveHammer();
    if (Step.HammerAngle > kBrokenAngle) {
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        c.Brush = {clColumn};
        c.Pen = {clColumn, 1};
        c.Rectangle(257, 360, 300, 383);
    }
}

// Not-xor: the hammer drawn at its new angle appears, drawn again at the
// previous angle the last frame disappears. Both at the start angle cancel in
// the first tick; in the second, the drawing at the start angle inverts the
// hammer of the static scene, which stays as an inverted mark.
void TFormKerbHa::MoveHammer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clBlack};
    c.Pen = {lk::clBlack, 15, lk::psSolid, lk::pmNotXor};
    InvertHammer(c, Step.HammerAngle);
    InvertHammer(c, Step.HammerPrevAngle);
    c.Pen.Color = clNearBlack;
    c.Pen.Width = 8;
    InvertEdge(c, Step.HammerAngle);
    InvertEdge(c, Step.HammerPrevAngle);
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 10;
    Step.HammerPrevAngle = Step.HammerAngle;
    Step.HammerAngle += kAngleStep;
}

// The hammer has risen on the left: drawn solid at its highest point, with
// the drop height H and the rise height h dimensioned.
void TFormKerbHa::Finish()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clBlack, 1};
    Step.HammerPrevAngle = kRestAngle;
    const lk::Point h = HammerCentre(kRestAngle);
    c.Brush = {lk::clBlack};
    Circle(c, h, 20);
    c.Brush.Color = lk::clWhite;
    c.Polygon({h, {h.x - 12, h.y - 25}, {h.x, h.y - 28}});

    c.Pen.Width = 2;
    c.Brush.Color = lk::clBlack;
    lk::Lines(c, kDropHeight);
    lk::ArrowHead(c, {460, 378}, lk::Towards::Down, 20, 5);
    lk::ArrowHead(c, {460, 70}, lk::Towards::Up, 20, 5);
    lk::Lines(c, kRiseHeight);
    lk::ArrowHead(c, {60, 378}, lk::Towards::Down, 20, 5);
    lk::ArrowHead(c, {60, 260}, lk::Towards::Up, 20, 5);
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 24;
    c.TextOut(30, 300, "h");
    c.TextOut(470, 210, "H");
    TimerHammer1.SetEnabled(false);
}

} // namespace mechanical
