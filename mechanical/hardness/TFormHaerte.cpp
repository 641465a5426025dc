// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormHaerte.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace mechanical {

namespace {

// The paint box's size in pixels. FormPaint uses it to place the box, and PaintBoxHauptPaint fills
// exactly this area with the margin colour before drawing the field inside it.
constexpr int kBoxWidth = 520;
constexpr int kBoxHeight = 480;

constexpr lk::Color clOutline = lk::hex(0x010000);
constexpr lk::Color clField = lk::hex(0xDFFFFE);
constexpr lk::Color clMachine = lk::hex(0x0000FF);
constexpr lk::Color clSteelLight = lk::hex(0xA6A6A6);
constexpr lk::Color clSteelDark = lk::hex(0x808080);

// One string per memo line. FormCreate hands the whole list to the memo, so the blank strings
// become blank lines between paragraphs.
const std::vector<std::string> kExplanation = {
    " Härte ist der Widerstand, den ein",
    " Werkstoff dem Eindringen eines",
    " härteren Körpers entgegensetzt.",
    " Sie erlaubt Aussagen über die",
    " Festigkeit des Werkstoffs.",
    "",
    " Bei allen genormten Verfahren wird",
    " ein Eindringkörper mit einer fest-",
    " gelegten Prüfkraft in das Werk-",
    " stück gedrückt. Der Eindruck wird",
    " ausgemessen, und aus der Prüfkraft",
    " und der Geometrie des Eindrucks",
    " wird die Härte berechnet.",
    "",
    " Die Grafik zeigt eine Prüfmaschine,",
    " die verschiedene Eindringkörper",
    " aufnehmen kann.",
    "",
    " Vorgestellt werden drei statische",
    " Verfahren:",
    "   Brinell (EN ISO 6506-1,",
    "   früher DIN 50351),",
    "   Rockwell (EN ISO 6508-1,",
    "   früher DIN 50103),",
    "   Vickers (EN ISO 6507-1,",
    "   früher DIN 50133).",
    " Sie unterscheiden sich in der Form",
    " des Eindringkörpers, der Höhe der",
    " Prüfkraft und der Art, wie der",
    " Härtewert berechnet wird.",
};

// The C-shaped frame: straight pieces joined by quarter arcs. Each arc is
// part of the circle of radius r round (cx, cy), running counter-clockwise
// from the first point to the second; line i is followed by arc i.
struct QuarterArc {
    int cx, cy, r;
    lk::Point from, to;
};
// There are seven lines but only six arcs, so the loop in PaintBoxHauptPaint draws no arc after
// the last line, the vertical at x = 320 that runs down to the foot.
constexpr lk::Segment kFrameLines[] = {
    {80, 440, 80, 400},   {100, 380, 220, 380}, {240, 360, 240, 200}, {220, 180, 100, 180},
    {90, 170, 90, 120},   {100, 110, 280, 110}, {320, 150, 320, 440},
};
constexpr QuarterArc kFrameArcs[] = {
    {100, 400, 20, {100, 380}, {80, 400}}, {220, 360, 20, {220, 380}, {240, 360}},
    {220, 200, 20, {240, 200}, {220, 180}}, {100, 170, 10, {90, 170}, {100, 180}},
    {100, 120, 10, {100, 110}, {90, 120}}, {280, 150, 40, {320, 150}, {280, 110}},
};

constexpr lk::PlacedText kLabels[] = {
    {100, 250, "Probe"},
    {30, 280, "verstellbarer"},
    {30, 295, "Auflagetisch"},
    {33, 220, "Eindringkörper"},
    {47, 80, "Scheibe für die vergrößerte Abbildung des Eindrucks"},
    {330, 220, "Einstellen der "},
    {330, 240, "Prüfkraft "},
    {130, 417, "Auslösehebel "},
};
// Pointers from the labels to the disc and to the force selector.
constexpr lk::Segment kPointers[] = {
    {60, 95, 82, 150},
    {326, 240, 286, 250},
};

} // namespace

TFormHaerte::TFormHaerte() : LessonWindow("TFormHaerte", Lesson("Härteprüfmaschine (schematisch)"))
{
    OnPaint = [this] { FormPaint(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

// The memo is read-only, is skipped when tabbing and scrolls both ways, so the explanation can be
// read but not edited.
void TFormHaerte::FormCreate()
{
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetScrollBars(lk::ssBoth);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.SetLines(kExplanation);
}

// The drawing right of the explanation, which fills the left edge down to
// the status bar.
void TFormHaerte::FormPaint()
{
    SetAutoScroll(false);
    // The box is centred, then shifted right by 120 to clear the memo and raised by 40. For
    // example, a width of 1000 gives x = (1000 − 520 + 240) / 2 = 360.
    PaintBoxHaupt.SetBounds(lk::div(Width() - kBoxWidth + 240, 2), lk::div(Height() - kBoxHeight - 80, 2), kBoxWidth,
                            kBoxHeight);
    MemoErlaeuterung.SetBounds(2, 0, 263, ClientHeight() - StatusBarHilfe.Height());
    // The same font as in FormCreate is set again on every form paint.
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
}

void TFormHaerte::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    // The outer rectangle is filled in the margin colour, and the field is inset by 20 on each
    // side. For example, 520 × 480 leaves 20..500 by 20..460.
    c.Pen = {clOutline, 1};
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);
    c.Brush.Color = clField;
    c.Rectangle(20, 20, 500, 460);

    // Foot and frame.
    c.Brush.Color = clMachine;
    c.Polygon({{220, 460}, {480, 460}, {460, 440}, {60, 440}, {40, 460}});
    // Line i and then arc i are drawn for i < 6; the seventh line is drawn alone.
    for (std::size_t i = 0; i < std::size(kFrameLines); ++i) {
        const lk::Segment& l = kFrameLines[i];
        lk::Line(c, l.x1, l.y1, l.x2, l.y2);
        if (i < std::size(kFrameArcs)) {
            const QuarterArc& a = kFrameArcs[i];
            // Arc takes a bounding box, so the centre ± r is turned into the box's corners. The
            // from and to points set where the arc starts and ends on that circle.
            c.Arc(a.cx - a.r, a.cy - a.r, a.cx + a.r, a.cy + a.r, a.from.x, a.from.y, a.to.x, a.to.y);
        }
    }
    c.Rectangle(320, 420, 460, 440);

    // Indenter in its holder, the tip black.
    c.Brush.Color = clSteelLight;
    c.Rectangle(125, 180, 175, 190);
    c.Brush.Color = clSteelDark;
    c.Rectangle(120, 190, 180, 205);
    c.Brush.Color = clSteelLight;
    c.Polygon({{125, 205}, {130, 215}, {170, 215}, {175, 205}});
    c.Polygon({{130, 215}, {135, 220}, {165, 220}, {170, 215}});
    c.Rectangle(142, 220, 158, 230);
    c.Brush.Color = lk::clBlack;
    c.Rectangle(148, 230, 152, 233);

    // Table top and the disc.
    c.Rectangle(120, 280, 180, 290);
    c.Rectangle(135, 270, 165, 280);
    c.Rectangle(85, 120, 90, 170);

    // Force selector and release lever.
    c.Brush.Color = lk::clSilver;
    c.Rectangle(267, 180, 292, 370);
    c.Rectangle(120, 400, 210, 404);
    c.Ellipse(200, 392, 220, 412);
    c.Brush.Color = lk::clBlack;
    // There are eight black holes, 20 pixels apart from y = 200 to y = 340. The last one ends at
    // 350, inside the selector, which spans 180..370.
    for (int i = 0; i < 8; ++i)
        c.Ellipse(274, 200 + 20 * i, 284, 210 + 20 * i);
    c.Ellipse(115, 397, 125, 407);

    // Table column and specimen.
    c.Brush.Color = clSteelDark;
    c.Rectangle(135, 290, 165, 380);
    c.Brush.Color = lk::clRed;
    c.Rectangle(145, 265, 155, 270);

    // A clear brush keeps the labels from painting a background box over the machine. The pointers
    // are drawn afterwards with the pen still set to the outline colour.
    c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clBlack;
    c.Font.Height = 16;
    lk::Texts(c, kLabels);
    lk::Lines(c, kPointers);
    c.Font.Height = 18;
    c.TextOut(30, 25, "Schematische Darstellung einer Härteprüfmaschine");
}

} // namespace mechanical
