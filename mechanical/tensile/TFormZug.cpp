// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZug.h"

#include <iterator>
#include <span>

namespace mechanical {

namespace {

// Fill and frame colours of the plot area, the colours of the two curves, and the colour of the
// 0.2 % offset line that is drawn when the austenitic steel breaks.
constexpr lk::Color clPaper = lk::hex(0xFFFFC4);
constexpr lk::Color clFramePen = lk::hex(0x010000);
constexpr lk::Color clUnalloyed = lk::clRed;
constexpr lk::Color clAustenitic = lk::clBlue;
constexpr lk::Color clOffsetLine = lk::clPurple;

// Local copies of the class constants, so the helpers and tables in this unnamed namespace share
// the point (50, 320) where both curves start.
constexpr int kOriginX = TFormZug::kOriginX;
constexpr int kOriginY = TFormZug::kOriginY;

// Ends of the two curves: fracture.
constexpr int kUnEndX = 215;
// Each timer stops once CurvePointX reaches its end value. The unalloyed steel moves 1 pixel per
// step and stops at exactly 215. The austenitic steel moves 2 pixels per step over odd columns, so
// its last step goes from 449 to 451.
constexpr int kCrNiEndX = 450;

// Already in the order a sorted list box gives them ('d' before 'e' in Bruchdehnung and
// Brucheinschnürung, 'f' before 's' in Zugfestigkeit and Zugspannung). This keeps a list index
// pointing at the same entry of kDefinitions. The static_assert below checks only the counts, not
// this order.
constexpr const char* kTerms[] = {
    "Bruchdehnung",     "Brucheinschnürung", "Dehngrenze-0.2%", "Elastizitätsgrenze", "Hookesche Gerade",
    "Proportionalstäbe", "Streckgrenze",      "Zugfestigkeit",   "Zugspannung",
};

constexpr const char* kExplanation[] = {
    " Das Diagramm zeigt schematisch die",
    " Spannungs-Dehnungs-Kurven eines",
    " unlegierten und eines hochlegierten",
    " Stahls.",
    "",
    " Unten werden die wichtigsten Größen",
    " erklärt, die zur Ermittlung einer",
    " Spannungs-Dehnungs-Kurve gehören:",
    " Begriff in der Liste anklicken.",
    "  ",
    " Im lösungsgeglühten Zustand haben",
    " austenitische Stähle eine viel",
    " höhere Bruchdehnung als ein",
    " unlegierter Stahl.",
};

// A definition: its lines of text from the panel's top, then its formula as
// labels and fraction bars.
struct Definition {
    std::span<const char* const> lines;
    std::span<const lk::PlacedText> formula;
    std::span<const lk::Segment> bars;
};

// The two lines land at y = 5 and 25, well above the formula, which starts at y = 75.
constexpr const char* kBruchdehnungLines[] = {
    "Die Bruchdehnung ist die bleibende Längenänderung dL nach dem Bruch, bezogen",
    "auf die Anfangsmesslänge L[0] der Probe, angegeben in Prozent.",
};
constexpr lk::PlacedText kBruchdehnungFormula[] = {
    {10, 85, "A ="}, {40, 75, "Länge (Bruch) - Ausgangslänge"}, {78, 95, "    Ausgangslänge"},
    {300, 85, "*100%  ="}, {380, 75, "dL"}, {380, 95, "L[0]"}, {425, 85, "*100%"},
};
// Each bar is a horizontal segment at y = 93, between the numerators at y = 75 and the
// denominators at y = 95. The second bar spans the short dL over L[0] fraction.
constexpr lk::Segment kBruchdehnungBars[] = {{40, 93, 300, 93}, {370, 93, 420, 93}};

// The cross-section shrinks, so the reduction of area is the initial
// cross-section less the one after fracture.
constexpr const char* kEinschnuerungLines[] = {
    "Die Brucheinschnürung ist die bleibende Querschnittsänderung dS nach dem Bruch,",
    "bezogen auf den Anfangsquerschnitt S[0] der Probe, angegeben in Prozent.",
};
// The numerator is the longer string, so its bar runs 50 pixels further right than in
// Bruchdehnung, and the second fraction moves right with it.
constexpr lk::PlacedText kEinschnuerungFormula[] = {
    {10, 85, "Z ="}, {40, 75, "Ausgangsquerschnitt - Querschnitt (Bruch)"}, {78, 95, "    Ausgangsquerschnitt"},
    {350, 85, "*100%  ="}, {430, 75, "dS"}, {430, 95, "S[0]"}, {470, 85, "*100%"},
};
constexpr lk::Segment kEinschnuerungBars[] = {{40, 93, 350, 93}, {420, 93, 470, 93}};

constexpr const char* kDehngrenzeLines[] = {
    "Die 0.2%-Dehngrenze R[p0.2] ist laut Definition die Spannung, bei der eine",
    "bleibende (nichtproportionale) Dehnung von 0.2 Prozent auftritt. Sie wird",
    "bei einem stetigen Übergang vom elastischen in den plastischen Bereich",
    "ermittelt und entspricht etwa der oberen",
    "Streckgrenze R[eH].",
};
// The second fraction is the unit N over qmm, drawn after the word "Einheit" with its own bar.
constexpr lk::PlacedText kDehngrenzeFormula[] = {
    {250, 95, "R [p0.2] ="}, {330, 82, "F[0,2]"}, {330, 105, "S[0]"},
    {400, 95, "Einheit"}, {460, 82, "N"}, {460, 105, "qmm"},
};
constexpr lk::Segment kDehngrenzeBars[] = {{320, 103, 380, 103}, {450, 103, 510, 103}};

constexpr const char* kElastizitaetLines[] = {
    "Die Elastizitätsgrenze ist laut Definition die Spannung, die ein Werkstoff",
    "ohne bleibende Verformung erträgt.",
    "Nach der Entlastung kehrt die Probe also wieder auf ihre",
    "Anfangsmesslänge zurück.",
};

// Four lines take y = 5 to 65, so the formula starts at y = 85.
constexpr const char* kHookeLines[] = {
    "In diesem geradlinigen Bereich sind Spannung und Dehnung proportional.",
    "Maschinenteile werden in diesem elastischen Bereich ohne bleibende Verformung",
    "eingesetzt. Bis zum Ende der Geraden gilt das Hookesche Gesetz.",
    "Elastizitätsmodul für Stahl = 210000 N/qmm",
};
constexpr lk::PlacedText kHookeFormula[] = {
    {180, 85, "s = EPSILON * E"}, {180, 105, "Spannung = Dehnung * Elastizitätsmodul"},
};

constexpr const char* kProportionalLines[] = {
    "Messlänge und Durchmesser einer Zugprobe müssen in einem festen Verhältnis",
    "zueinander stehen, damit vergleichbare Werte der Bruchdehnung",
    "erhalten werden.",
};
// Each lone "0" is placed about 5 pixels below the text line, so that it reads as the subscript of
// L and of d.
constexpr lk::PlacedText kProportionalFormula[] = {
    {10, 65, "- Langer Proportionalstab:  L   = 10*d "}, {180, 70, "0"}, {230, 70, "0"},
    {10, 90, "- Kurzer Proportionalstab:   L   =   5*d "}, {183, 95, "0"}, {235, 95, "0"},
};

constexpr const char* kStreckgrenzeLines[] = {
    "Die Streckgrenze R[e] ist diejenige Spannung, bei der das Fließen ohne weiteren",
    "Anstieg der Zugspannung einsetzt. Zu Beginn kann die Spannung sogar",
    "abfallen. Man unterscheidet dann die obere Streckgrenze R[eH]",
    "und die untere Streckgrenze R[eL].",
    "Streckgrenzen:",
};
// Three bars: the upper yield point, the lower yield point, and the shared unit N over qmm, which
// has no "Einheit" label.
constexpr lk::PlacedText kStreckgrenzeFormula[] = {
    {220, 100, "R[eH] ="}, {280, 87, "F[eH]"}, {280, 110, "S[0]"},
    {345, 100, "R[eL] ="}, {400, 87, "F[eL]"}, {400, 110, "S[0]"},
    {480, 87, "N"}, {480, 110, "qmm"},
};
constexpr lk::Segment kStreckgrenzeBars[] = {{270, 108, 320, 108}, {390, 108, 440, 108}, {470, 108, 530, 108}};

constexpr const char* kZugfestigkeitLines[] = {
    "Die Zugfestigkeit R[m] ist das Maximum der im Zugversuch ermittelten",
    "Spannungs-Dehnungs-Kurve: der Quotient aus der Höchstkraft F[m]",
    "und dem Anfangsquerschnitt S[0].",
};
constexpr lk::PlacedText kZugfestigkeitFormula[] = {
    {265, 80, "R[m] ="}, {330, 67, "F[m]"}, {330, 90, "S[0]"},
    {405, 80, "Einheit"}, {460, 67, "N"}, {460, 90, "qmm"},
};
constexpr lk::Segment kZugfestigkeitBars[] = {{320, 88, 370, 88}, {450, 88, 510, 88}};

constexpr const char* kZugspannungLines[] = {
    "Die Zugspannung (Nennspannung) ist die Zugkraft F, bezogen auf den",
    "Anfangsquerschnitt S[0] einer Zugprobe.",
};
constexpr lk::PlacedText kZugspannungFormula[] = {
    {160, 57, "Zugspannung = SIGMA ="}, {330, 47, "F"}, {330, 70, "S[0]"},
    {405, 60, "Einheit"}, {460, 47, "N"}, {460, 70, "qmm"},
};
constexpr lk::Segment kZugspannungBars[] = {{320, 68, 370, 68}, {450, 68, 510, 68}};

// In the order of the (sorted) list.
constexpr Definition kDefinitions[] = {
    {kBruchdehnungLines, kBruchdehnungFormula, kBruchdehnungBars},
    {kEinschnuerungLines, kEinschnuerungFormula, kEinschnuerungBars},
    {kDehngrenzeLines, kDehngrenzeFormula, kDehngrenzeBars},
    {kElastizitaetLines, {}, {}},
    {kHookeLines, kHookeFormula, {}},
    {kProportionalLines, kProportionalFormula, {}},
    {kStreckgrenzeLines, kStreckgrenzeFormula, kStreckgrenzeBars},
    {kZugfestigkeitLines, kZugfestigkeitFormula, kZugfestigkeitBars},
    {kZugspannungLines, kZugspannungFormula, kZugspannungBars},
};
static_assert(std::size(kDefinitions) == std::size(kTerms));

// Stress labels run from the top grid line down: index 0 is "700". Strain labels are padded to two
// characters, so single digits line up with 10 to 50.
constexpr const char* kStressLabels[] = {"700", "600", "500", "400", "300", "200", "100"};
constexpr const char* kStrainLabels[] = {" 0", " 5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

// The labels written when the unalloyed steel breaks, apart from those at the break.
constexpr lk::PlacedText kUnLabels[] = {{49, 165, "Re"}, {60, 250, "Hookesche Gerade"}, {140, 110, "Rm"}};
// "Hookesche Gerade" is at the same place as in kUnLabels.
constexpr lk::PlacedText kCrNiLabels[] = {
    {73, 228, "Rp0.2"}, {60, 250, "Hookesche Gerade"}, {320, 76, "Rm"}, {65, 300, " 0.2 % Dehnung "},
};

// A step along the curve: a line to the next pixel column (or the one after)
// at the current height; the point then takes the column and the height y
// the law gives there.
template <typename Law>
void StepTo(lk::Canvas& c, TFormZug::Steps& s, int dx, Law law)
{
    // The segment is horizontal, at the rounded previous height, and no vertical line is drawn.
    // The curve is therefore a staircase of short dashes, which the 3-pixel pen joins where the
    // height changes little.
    const int y = lk::Round(s.CurvePointY);
    lk::Line(c, s.CurvePointX, y, s.CurvePointX + dx, y);
    s.CurvePointX += dx;
    // The law gets the new column. Example: hardening at x = 66 gives 5476 * 0.01 + 130 = 184.76,
    // and the next tick draws 66 to 67 at about y = 185.
    s.CurvePointY = static_cast<float>(law(s.CurvePointX));
}

} // namespace

TFormZug::TFormZug()
    : LessonWindow("TFormZug", Lesson("Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe"))
{
    // Only the handlers are wired here. Fonts, bounds and list and memo contents come in
    // FormCreate.
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxBegriffe.OnPaint = [this] { PaintBoxBegriffePaint(); };
    ListBoxBegriffe.OnClick = [this] { ListBoxBegriffeClick(); };
    StartUn.OnClick = [this] { StartUnClick(); };
    StartCrNi.OnClick = [this] { StartCrNiClick(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerUn.OnTimer = [this] { TimerUnTimer(); };
    TimerCrNi.OnTimer = [this] { TimerCrNiTimer(); };
}

void TFormZug::FormCreate()
{
    // Stays disabled until CurveEnded enables it after a fracture.
    Neu.SetEnabled(false);
    PaintBoxHaupt.SetFont({"MS Sans Serif", 16, false, lk::clBlack});
    // With a 500 x 410 box, the grid's left edge (50) and bottom (410 - 90 = 320) coincide with
    // kOriginX and kOriginY. Changing the size moves the grid away from the curves.
    PaintBoxHaupt.SetBounds(295, 5, 500, 410);
    PaintBoxBegriffe.SetFont({"helvetica", 12, true, lk::clBlack});

    ListBoxBegriffe.SetColor(kPaleYellow);
    ListBoxBegriffe.SetFont({"", 12, false, lk::clBlack});
    // Sorting leaves kTerms in place because it is already sorted, so list indices still match
    // kDefinitions.
    ListBoxBegriffe.SetSorted(true);
    // With multi-select, a click can also deselect an entry. The click handler therefore checks
    // Selected before showing anything.
    ListBoxBegriffe.SetMultiSelect(true);
    for (const char* term : kTerms)
        ListBoxBegriffe.Add(term);

    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetLines({std::begin(kExplanation), std::end(kExplanation)});
    MemoErlaeuterung.SetBounds(0, 5, 263, 360);
}

// Panel and list are placed below the diagram at every paint.
void TFormZug::FormPaint()
{
    SetAutoScroll(false);
    // Both controls are positioned relative to the diagram's left edge and the window height, so
    // they follow a resize on the next paint.
    PaintBoxBegriffe.SetBounds(PaintBoxHaupt.Left() - 50, Height() - 170, 550, 130);
    ListBoxBegriffe.SetBounds(PaintBoxHaupt.Left() - 270, Height() - 220, 200, 150);
}

// Closing stops the timers and resets the drawing state just like "Löschen Neu".
void TFormZug::FormClose() { LschenNeu1Click(); }

void TFormZug::LschenNeu1Click()
{
    // Stop both timers first, so no tick moves the shared point while it is being reset.
    TimerUn.SetEnabled(false);
    TimerCrNi.SetEnabled(false);
    // Curves exist only as strokes on the canvas, so the repaint redraws the empty grid and panel
    // and wipes them.
    Repaint();
    // Puts the point back at the origin and clears both started flags, so each curve can be drawn
    // once again.
    Step = {};
    StartUn.SetEnabled(true);
    StartCrNi.SetEnabled(true);
}

// The stress-strain grid: 8 divisions of 100 N/mm² by 11 of 5 % strain.
void TFormZug::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int left = 50;
    const int top = 20;
    const int right = PaintBoxHaupt.Width() - 10;
    const int bottom = PaintBoxHaupt.Height() - 90;
    // The eight rows split the 300 pixels between y = 20 and y = 320. The eleven columns split 440
    // pixels exactly, so dx is 40, and 5 % strain is 40 pixels.
    const int dy = lk::div(bottom - top, 8);
    const int dx = lk::div(right - left, 11);

    c.Pen = {lk::clBlack, 1};
    // The whole box is filled first; the plot area then gets the paper colour inside its frame.
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    c.Pen = {clFramePen, 1};
    c.Brush.Color = clPaper;
    c.Rectangle(left, top, right, bottom);

    c.Pen.Style = lk::psDot;
    c.Brush.Style = lk::bsClear;
    for (int i = 1; i <= 7; ++i)
        lk::Line(c, left, bottom - i * dy, right, bottom - i * dy);
    // Lines at x = 50 to 450. The eleventh column ends at the frame at x = 490, which carries no
    // label.
    for (int i = 0; i <= 10; ++i)
        lk::Line(c, left + i * dx, top, left + i * dx, bottom);

    c.Font.Height = 16;
    c.Font.Color = lk::clBlack;
    c.TextOut(20, lk::Round(bottom - 25 - dy * 8.07), "Spannung in N/qmm"); // its top is cut off
    // Example: k = 7 writes "700" at the top grid line. The -6 centres the text on the line.
    for (int k = 7; k >= 1; --k)
        c.TextOut(20, bottom - dy * k - 6, kStressLabels[7 - k]);
    c.TextOut(250, 345, "Dehnung in %");
    for (int k = 0; k <= 10; ++k)
        c.TextOut(left + dx * k - 7, bottom + 5, kStrainLabels[k]);
    c.Pen.Style = lk::psSolid;
}

// The panel, blank, then the definition of the first term.
void TFormZug::PaintBoxBegriffePaint()
{
    lk::Canvas& c = PaintBoxBegriffe.Canvas;
    c.Pen.Style = lk::psSolid;
    c.Pen.Width = 1;
    c.Rectangle(0, 0, 550, 130);
    // ShowDefinition sets no pen, brush or font. Its rectangle and text therefore use the 2-pixel
    // frame pen, font height 12 and pale yellow brush set here, also when a list click calls it
    // later.
    c.Pen = {clFramePen, 2};
    c.Font.Height = 12;
    c.Brush = {kPaleYellow};
    // kFirstTerm is 0, Bruchdehnung, the first entry of the sorted list.
    ShowDefinition(kFirstTerm);
}

void TFormZug::ShowDefinition(int i)
{
    lk::Canvas& c = PaintBoxBegriffe.Canvas;
    // Overwrites the previous definition, because the panel is filled before any text is drawn.
    c.Rectangle(0, 0, 550, 130);
    const Definition& d = kDefinitions[i];
    int y = 5;
    for (const char* line : d.lines) {
        c.TextOut(10, y, line);
        y += 20;
    }
    lk::Texts(c, d.formula);
    lk::Lines(c, d.bars);
}

// A click selects or deselects the term under the mouse; only a selected term
// is shown.
void TFormZug::ListBoxBegriffeClick()
{
    // ItemIndex is negative when no entry is current. A click that deselects leaves the panel
    // showing the previous definition.
    const int i = ListBoxBegriffe.ItemIndex();
    if (i >= 0 && ListBoxBegriffe.Selected(i))
        ShowDefinition(i);
}

void TFormZug::StartUnClick()
{
    TimerUn.SetEnabled(true);
    // Both menu items are disabled, so the two timers never move the shared point at the same
    // time.
    StartUn.SetEnabled(false);
    StartCrNi.SetEnabled(false);
    // Records that this curve has been drawn, so that CurveEnded does not offer it again.
    Step.UnStarted = true;
    // Resets the point to the origin, because a curve drawn earlier left it at its fracture
    // column.
    Step.CurvePointX = kOriginX;
    Step.CurvePointY = static_cast<float>(kOriginY);
    PaintBoxHaupt.Canvas.MoveTo(kOriginX, kOriginY);
}

void TFormZug::StartCrNiClick()
{
    TimerCrNi.SetEnabled(true);
    StartCrNi.SetEnabled(false);
    StartUn.SetEnabled(false);
    Step.CrNiStarted = true;
    Step.CurvePointX = kOriginX;
    Step.CurvePointY = static_cast<float>(kOriginY);
    PaintBoxHaupt.Canvas.MoveTo(kOriginX, kOriginY);
}

// A curve has broken: the other curve may be started, unless it has been
// drawn already.
void TFormZug::CurveEnded()
{
    // Example: after the unalloyed steel breaks, only "Hochlegierter austenitischer Stahl" is
    // offered again. After both curves have broken, neither is offered until "Löschen Neu" clears
    // the flags.
    Neu.SetEnabled(true);
    StartUn.SetEnabled(!Step.UnStarted);
    StartCrNi.SetEnabled(!Step.CrNiStarted);
}

// One tick of the unalloyed steel: every block whose range holds runs, in
// order, so a tick that reaches the next range also draws its first step.
void TFormZug::TimerUnTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Steps& s = Step;
    // Sets a 3-pixel red pen for the curve and a red font for the labels at fracture.
    c.Pen = {clUnalloyed, 3};
    c.Font.Color = clUnalloyed;

    // Hooke's line, redrawn from the origin as it grows.
    if (s.CurvePointX <= 55) {
        // Climbs 20 pixels per column. Six ticks take the point from (50, 320) to (56, 200), the
        // top of the line.
        s.CurvePointX += 1;
        s.CurvePointY += -20;
        lk::Line(c, kOriginX, kOriginY, s.CurvePointX, lk::Round(s.CurvePointY));
    }
    // The yield point: a jump, then nearly flat.
    if (56 <= s.CurvePointX && s.CurvePointX <= 64) {
        // Example: x = 56 gives 220 - 28.5 = 191.5, about 8 pixels above 200. The point then rises
        // half a pixel per column to 187.5 at x = 65.
        const int y = lk::Round(220 - 0.5 * (s.CurvePointX + 1));
        lk::Line(c, s.CurvePointX, lk::Round(s.CurvePointY), s.CurvePointX + 1, y);
        s.CurvePointX += 1;
        s.CurvePointY = static_cast<float>(y);
    }
    // Hardening up to the tensile strength at x = 140.
    if (65 <= s.CurvePointX && s.CurvePointX <= 149)
        StepTo(c, s, 1, [](int x) { return (x - 140) * (x - 140) * 0.01 + 130; });
    // Necking.
    if (150 <= s.CurvePointX && s.CurvePointX <= 214)
        StepTo(c, s, 1, [](int x) { return (x - 140) * (x - 140) * 0.003 + 130; });
    // Fracture, with the names of the curve's points.
    if (s.CurvePointX >= kUnEndX) {
        // x = 215 is (215 - 50) / 40 * 5, about 20.6 % strain on the grid.
        c.Font.Height = 18;
        c.TextOut(s.CurvePointX, lk::Round(s.CurvePointY + 1), "  Bruch  ");
        lk::Texts(c, kUnLabels);
        c.TextOut(s.CurvePointX, lk::Round(s.CurvePointY + 20), " unlegierter Stahl ");
        // Stopping the timer is what ends the run. At x = 215 no block advances the point, so
        // without this line the fracture block would repeat on every tick.
        TimerUn.SetEnabled(false);
        CurveEnded();
    }
}

// One tick of the austenitic steel, two pixels of strain per step after
// Hooke's line.
void TFormZug::TimerCrNiTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Steps& s = Step;
    // Sets a 3-pixel blue pen and a blue font for this curve.
    c.Pen = {clAustenitic, 3};
    c.Font.Color = clAustenitic;

    if (s.CurvePointX <= 54) {
        // Climbs 19 pixels per column. Five ticks reach (55, 225), and the bend then starts in the
        // same tick at x = 57, which keeps the later columns odd.
        s.CurvePointX += 1;
        s.CurvePointY += -19;
        lk::Line(c, kOriginX, kOriginY, s.CurvePointX, lk::Round(s.CurvePointY));
    }
    // No yield point: a steady bend towards the 0.2 % proof stress.
    if (54 <= s.CurvePointX && s.CurvePointX <= 119)
        StepTo(c, s, 2, [](int x) { return 303 - 1.09 * x; });
    // Long hardening up to the tensile strength near x = 310.
    if (120 <= s.CurvePointX && s.CurvePointX <= 324)
        StepTo(c, s, 2, [](int x) { return (x - 310) * (x - 310) * 0.0021 + 96; });
    // Meets the previous law near y = 96 at x = 325 and falls to about 147.5 at x = 451, about 50
    // % strain.
    if (325 <= s.CurvePointX && s.CurvePointX <= 449)
        StepTo(c, s, 2, [](int x) { return (x - 320) * (x - 320) * 0.003 + 96; });
    // Fracture, the names of the curve's points and the 0.2 % offset line
    // parallel to Hooke's line, with its foot marked on the strain axis.
    if (s.CurvePointX >= kCrNiEndX) {
        c.Pen.Color = clOffsetLine;
        c.Font.Height = 18;
        c.TextOut(s.CurvePointX - 20, lk::Round(s.CurvePointY + 1), "  Bruch  ");
        lk::Texts(c, kCrNiLabels);
        c.TextOut(s.CurvePointX - 130, lk::Round(s.CurvePointY + 50), " hochlegierter  ");
        c.TextOut(s.CurvePointX - 130, lk::Round(s.CurvePointY + 70), " austenitischer Stahl  ");
        c.Pen = {clOffsetLine, 3};
        // The offset line runs from about the height of the "Rp0.2" label down to its foot at x =
        // 55 on the strain axis (y = 320).
        lk::Line(c, 60, 240, 55, 320);
        c.Pen = {lk::clBlack, 1};
        // Two 15-pixel black ticks below the axis mark the origin and the offset line's foot.
        lk::Line(c, 50, 320, 50, 335);
        lk::Line(c, 55, 320, 55, 335);
        // As for the unalloyed steel, this is the only stop: at x = 451 no block advances the
        // point.
        TimerCrNi.SetEnabled(false);
        CurveEnded();
    }
}

} // namespace mechanical
