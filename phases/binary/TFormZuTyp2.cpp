// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp2.h"

#include "../diagram.h"

#include "lessonkit/assets.h"

#include <iterator>
#include <string>
#include <vector>

namespace phases {

namespace {

constexpr lk::Color clFrame = kPaleYellow;          // around the diagram, and the memo
constexpr lk::Color clRightArm = lk::hex(0xFF8000); // brush before the lever figures' last texts

constexpr int kBoxWidth = 505, kBoxHeight = 492;
constexpr int kStripWidth = kBoxWidth / 2;
constexpr int kMemoWidth = 280;
constexpr int kStartY = TFormZuTyp2::kStartY;
constexpr int kAxisY = 370;     // concentration axis: bottom of the diagram
constexpr int kPureA = 20;      // x of pure A: the Alpha-K of L(1)
constexpr int kPureB = 480;     // x of pure B: the Beta-K of L(3)
constexpr int kEutecticY = 222; // the eutectic line, solidus of every alloy
constexpr int kEutecticX = TFormZuTyp2::kAlloyEutekX;
constexpr int kSolidY = 369; // below this a run is over
constexpr int kStripTop = 350, kStripBottom = 370; // caption strips under the pictures

// The cooling line descends 4 pixels a step down to the eutectic line, then 16
// pixels a step through the solid field.
constexpr int kSlowUntil = 225;
constexpr int kSlowStep = 4, kFastStep = 16;

constexpr lk::Point kPictureUnter{30, 265}, kPictureEu{210, 265}, kPictureUeber{395, 265};

// The stages of the runs, by the row the cooling line has reached.
constexpr int kMeltY = 30;           // the picture frame opens with the melt
constexpr int kUnterLiquidusY = 146; // L(1) meets the liquidus: point 1
constexpr int kUeberLiquidusY = 154; // L(3) meets the liquidus: point 2

// L(1): the melt moves down the left liquidus towards C while Alpha-K grow;
// the lever rule gives 2 % crystals at the first step and 31 % at the last.
constexpr TFormZuTyp2::LeverStep kLeverUnter[] = {
    {150, 208}, {154, 213}, {158, 218}, {162, 224}, {166, 229}, {170, 234},
    {174, 239}, {178, 245}, {182, 250}, {186, 255}, {190, 260}, {194, 265},
    {198, 270}, {202, 274}, {206, 278}, {210, 282}, {214, 286}, {218, 290},
};
// L(3): the mirror image down the right liquidus, with Beta-K growing.
constexpr TFormZuTyp2::LeverStep kLeverUeber[] = {
    {158, 382}, {162, 377}, {166, 372}, {170, 366}, {174, 360}, {178, 354},
    {182, 348}, {186, 342}, {190, 336}, {194, 330}, {198, 325}, {202, 319},
    {206, 314}, {210, 310}, {214, 306}, {218, 301},
};

// Names of the fields and lines and the points (the axis labels are the diagrams' own).
constexpr lk::PlacedText kDiagramLabels[] = {
    {220, 75, "Schmelze"},
    {50, 110, "Schmelze"},
    {420, 136, "Schmelze"},
    {232, 227, "Eutektikum"},
    {390, 99, "Liquiduslinie"},
    {55, 55, "Liquiduslinie"},
    {30, 205, "Soliduslinie = Eutektikale"},
    {22, 45, "A*"},
    {466, 87, "B*"},
    {291, 205, "C"},
};

// The names of the two fields' crystals, after the axis labels.
constexpr lk::PlacedText kCrystalLabels[] = {
    {50, 126, "+ ALPHA - K"},
    {400, 153, "+ BETA - K"},
    {220, 290, "+ BETA - K"},
    {220, 270, " ALPHA - K "},
};

// The lever strips: m(crystals) / m(melt) = X / Y, and the labels of the two
// fraction fields; L(1) on the left half, L(3) on the right.
constexpr lk::PlacedText kStripUnter[] = {
    {2, 422, "L 1"},  {2, 440, "m (Alp-K)"}, {2, 460, "m (Schm.)"},        {64, 450, "="},
    {82, 440, "X"},   {82, 460, "Y"},        {112, 435, "m (Alp-K) /%"},  {112, 463, "m (Schm.)/%"},
};
constexpr lk::Segment kStripUnterLines[] = {{5, 457, 50, 457}, {74, 457, 99, 457}};
constexpr lk::PlacedText kStripUeber[] = {
    {2, 422, "L 3"},  {2, 440, "m (Beta-K)"}, {2, 460, "m (Schm.)"},       {70, 450, "="},
    {86, 440, "X"},   {86, 460, "Y"},         {110, 435, "m (Beta-K) /%"}, {110, 463, "m (Schm.)/%"},
};
constexpr lk::Segment kStripUeberLines[] = {{5, 457, 60, 457}, {81, 457, 99, 457}};

// The explanation beside the diagram; the runs add their own parts below it.
const std::vector<std::string> kExplanation = {
    " Dieses Erstarrungsverhalten tritt im",
    " Idealfall vollkommener Löslichkeit der",
    " Komponenten im flüssigen und völliger",
    " Unlöslichkeit im festen Zustand auf.",
    " Kennzeichnend für diesen Typ ist ein",
    " unterer Haltepunkt, der für alle Legie-",
    " rungen zwischen A und B bei derselben",
    " Temperatur liegt (eutektische Tempera-",
    " tur T(Eu)).",
    " Von den Schmelzpunkten A* und B* aus",
    " fallen beide Liquiduslinien mit",
    " steigendem Gehalt an der jeweils",
    " anderen Komponente ab (V-Kurve) und",
    " treffen sich im Punkt C (eutektische",
    " Legierung).",
    " ",
    " Die Grafik zeigt drei für diesen",
    " \"Typ\" charakteristische Erstarrungs-",
    " verläufe von Legierungen mit unter-",
    " schiedlichen Gehalten an A und B:",
    " (Menü Start/Stopp)",
    " ",
    " 1) Legierung aus dem untereutektischen ",
    "     Bereich (B < 60%, A > 40%)",
    " 2) Legierung mit eutektischer Zusam- ",
    "     mensetzung (B = 60%, A = 40%)",
    " 3) Legierung aus dem übereutektischen ",
    "     Bereich (B > 60%, A < 40%)",
};

constexpr const char* kMemoUnter[] = {
    " ----------------------------------------------",
    " L(1) untereutektisch",
    " Nach Unterschreiten der Liquiduslinie",
    " (Punkt 1) scheiden sich Alpha-K aus der",
    " Schmelze aus. Die Restschmelze verarmt",
    " dadurch an A; ihre Zusammensetzung",
    " wandert entlang der Liquiduslinie.",
    " Bei T(Eu) hat die Restschmelze die",
    " eutektische Zusammensetzung erreicht",
    " und zerfällt zum Eutektikum",
    " (Alpha-K + Beta-K) mit A = 40 % und",
    " B = 60 %.",
};

constexpr const char* kMemoEutek[] = {
    " ---------------------------------------------",
    " L(2) eutektisch",
    " Diese Zusammensetzung bleibt bis T(Eu)",
    " flüssig. Unterhalb der eutektischen",
    " Linie erstarrt sie schlagartig und",
    " vollständig zu einem feinkörnigen",
    " Eutektikum.",
    " Eutektische Reaktion bei T(Eu) = const.",
    "    Schmelze --> Alpha-K + Beta-K",
};

constexpr const char* kMemoUeber[] = {
    " ---------------------------------------------",
    " L(3) übereutektisch ",
    " Nach Unterschreiten der Liquiduslinie",
    " (Punkt 2) scheiden sich Beta-K aus der",
    " Schmelze aus. Die Restschmelze verarmt",
    " dadurch an B; ihre Zusammensetzung",
    " wandert entlang der Liquiduslinie.",
    " Bei T(Eu) hat die Restschmelze die",
    " eutektische Zusammensetzung erreicht",
    " und zerfällt zum Eutektikum",
    " (Alpha-K + Beta-K) mit A = 40 % und",
    " B = 60 %.",
};

// Temperature marks: T1 and T2 where L(1) and L(3) meet the liquidus, T(Eu).
constexpr lk::PlacedText kUnterLiquidusLabels[] = {{3, 138, "T"}, {8, 146, " 1"}, {210, 136, " 1"}};
constexpr lk::PlacedText kUeberLiquidusLabels[] = {{480, 138, "T"}, {485, 146, " 2"}, {370, 140, " 2"}};
constexpr lk::PlacedText kEutecticLabelsLeft[] = {{1, 200, "T"}, {3, 208, " Eu"}};
constexpr lk::PlacedText kEutecticLabelsRight[] = {{480, 200, "T"}, {485, 208, "Eu"}};

void ShowFractions(lk::Edit& crystals, lk::Edit& melt, int crystalShare, int meltShare)
{
    crystals.SetText(std::to_string(crystalShare));
    melt.SetText(std::to_string(meltShare));
}

} // namespace

int EutecticLeftLiquidusY(int x) { return CurvePixel(48 + 0.0013 * (x + 70) * (x + 70)); }
int EutecticRightLiquidusY(int x) { return CurvePixel(62 + 0.0011 * (x - 677) * (x - 677)); }

int CrystalShare(int crystalX, int meltX, int alloyX) { return (meltX - alloyX) * 100 / (meltX - crystalX); }

std::span<const TFormZuTyp2::LeverStep> TFormZuTyp2::LeverStepsUnter() { return kLeverUnter; }
std::span<const TFormZuTyp2::LeverStep> TFormZuTyp2::LeverStepsUeber() { return kLeverUeber; }

// The events of the runs, row by row; every lever step shows the next picture.
struct TFormZuTyp2::Tables {
    using F = TFormZuTyp2;

    static constexpr Event<F> kEventsUnter[] = {
        {kMeltY, &F::UnterMelt},
        {kUnterLiquidusY, &F::UnterLiquidusReached},
        {kEutecticY, &F::UnterEutectic},
    };
    static constexpr TieSeries<LeverStep> kSeriesUnter[] = {{kLeverUnter, Picture::Next}};

    static constexpr Event<F> kEventsEutek[] = {
        {kMeltY, &F::EutekMelt},
        {kEutecticY, &F::EutekEutectic},
    };

    static constexpr Event<F> kEventsUeber[] = {
        {kMeltY, &F::UeberMelt},
        {kUeberLiquidusY, &F::UeberLiquidusReached},
        {kEutecticY, &F::UeberEutectic},
    };
    static constexpr TieSeries<LeverStep> kSeriesUeber[] = {{kLeverUeber, Picture::Next}};

    static constexpr RunTables<F, LeverStep> kUnter{kEventsUnter, kSeriesUnter, {}};
    static constexpr RunTables<F, LeverStep> kEutek{kEventsEutek, {}, {}};
    static constexpr RunTables<F, LeverStep> kUeber{kEventsUeber, kSeriesUeber, {}};
};

TFormZuTyp2::TFormZuTyp2()
    : LessonWindow("TFormZuTyp2", Lesson("Zustandsschaubild mit vollkommener Löslichkeit im flüssigen und "
                                         "vollkommener Unlöslichkeit im festen Zustand (schematisch)")),
      Unter{TimerUnter, Startunter, Step.PositionUnter, Step.BildIndexUnter, ImageListUnter, PaintBoxHaupt.Canvas,
            kPictureUnter, kAlloyUnterX, kStartY, 0, lk::clBlack,
            {{115, 30, "L(1) mit 60% A"}, {130, 50, "und 40% B"}}},
      Eutek{TimerEutek, Starteutektisch, Step.PositionEutek, Step.BildIndexEu, ImageListEu, PaintBoxHaupt.Canvas,
            kPictureEu, kAlloyEutekX, kStartY, 0, lk::clBlue,
            {{210, 30, "L(2) mit 40% A "}, {220, 50, " und 60% B"}}},
      Ueber{TimerUeber, Startueber, Step.PositionUeber, Step.BildIndexUeber, ImageListUeber, PaintBoxHaupt.Canvas,
            kPictureUeber, kAlloyUeberX, kStartY, 0, lk::clGreen,
            {{302, 30, "L(3) mit 20% A "}, {312, 50, " und 80% B "}}},
      Runs({&Unter, &Eutek, &Ueber}, kStartY)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxHebel1.OnPaint = [this] { PaintStrip(PaintBoxHebel1, kStripUnter, kStripUnterLines); };
    PaintBoxHebel2.OnPaint = [this] { PaintStrip(PaintBoxHebel2, kStripUeber, kStripUeberLines); };
    PaintBoxHand1.OnClick = [this] { PaintBoxHand1Click(); };
    PaintBoxHand2.OnClick = [this] { PaintBoxHand2Click(); };
    Startunter.OnClick = [this] { Runs.Start(Unter); };
    Starteutektisch.OnClick = [this] { Runs.Start(Eutek); };
    Startueber.OnClick = [this] { Runs.Start(Ueber); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerUnter.OnTimer = [this] {
        Tick(Unter, Tables::kUnter, LeverDrawing(Unter, kPureA, EditA, EditSch1, &TFormZuTyp2::TraceLeftLiquidusTo));
    };
    TimerEutek.OnTimer = [this] { Tick(Eutek, Tables::kEutek, {}); };
    TimerUeber.OnTimer = [this] {
        Tick(Ueber, Tables::kUeber, LeverDrawing(Ueber, kPureB, EditB, EditSch2, &TFormZuTyp2::TraceRightLiquidusFrom));
    };
}

void TFormZuTyp2::FormCreate()
{
    lk::LoadImageList(ImageListUnter, "phases", "TFormZuTyp2.ImageListUnter", 21);
    lk::LoadImageList(ImageListEu, "phases", "TFormZuTyp2.ImageListEu", 2);
    lk::LoadImageList(ImageListUeber, "phases", "TFormZuTyp2.ImageListUeber", 19);

    SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});

    // Pens that hold until a run changes them (the runs set only their colours).
    PaintBoxHaupt.Canvas.Pen = {lk::clBlack, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Pen = {lk::clRed, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Brush = {lk::clYellow};
    PaintBoxHilfslinien.Canvas.Pen = {lk::clRed, 1, lk::psSolid, lk::pmCopy};
    PaintBoxHilfslinien.Canvas.Brush = {lk::clYellow};

    PaintBoxHand1.Cursor = lk::crHandPoint;
    PaintBoxHand2.Cursor = lk::crHandPoint;
    SetActiveControl(&EditA);

    MemoErlaeuterung.SetColor(clFrame);
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetTabStop(false);
}

// Back to the start: no run going, every run ready to start, empty fields.
void TFormZuTyp2::ResetRuns()
{
    Runs.Reset();
    Step = {};
    for (lk::Edit* edit : {&EditA, &EditSch1, &EditB, &EditSch2})
        edit->SetText("");
}

// Every repaint ends the runs, lays the window out and puts back the
// explanation without what the runs appended.
void TFormZuTyp2::FormPaint()
{
    ResetRuns();
    SetAutoScroll(false);

    const int left = lk::div(Width() - kBoxWidth + kMemoWidth, 2);
    const int top = lk::div(Height() - kBoxHeight - 80, 2);
    for (lk::PaintBox* box : {&PaintBoxHaupt, &PaintBoxHilfslinien, &PaintBoxUmwandlung})
        box->SetBounds(left, top, kBoxWidth, kBoxHeight);
    PaintBoxHebel1.SetBounds(left, top, kStripWidth, kBoxHeight);
    PaintBoxHebel2.SetBounds(lk::div(Width() - kBoxWidth + 786, 2), top, kStripWidth, kBoxHeight);
    PaintBoxHand1.SetBounds(left, 10 + kBoxHeight - 60, kStripWidth, 100);
    PaintBoxHand2.SetBounds(kBoxWidth / 2 + 266, 10 + kBoxHeight - 60, kStripWidth, 100);
    EditA.SetBounds(PaintBoxHebel1.Left() + 195, PaintBoxHebel1.Top() + 430, 50, 20);
    EditSch1.SetBounds(PaintBoxHebel1.Left() + 195, PaintBoxHebel1.Top() + 460, 50, 20);
    EditB.SetBounds(PaintBoxHebel2.Left() + 200, PaintBoxHebel2.Top() + 430, 50, 20);
    EditSch2.SetBounds(PaintBoxHebel2.Left() + 200, PaintBoxHebel2.Top() + 460, 50, 20);
    MemoErlaeuterung.SetBounds(0, 0, kMemoWidth, ClientHeight() - StatusBarHilfe.Height());

    MemoErlaeuterung.Clear();
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetScrollBars(lk::ssBoth);
    MemoErlaeuterung.SetLines(kExplanation);
}

void TFormZuTyp2::FormClose() { ResetRuns(); }

// The diagram: frame, temperature background from hot (yellow) to cold (dark
// red), labels, and the V of the liquidus over the eutectic line.
void TFormZuTyp2::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawDiagramBox(c, kBoxWidth, kBoxHeight);

    c.Font.Name = "MS Sans Serif";
    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kDiagramLabels);
    lk::Texts(c, kAxisLabels);
    lk::Texts(c, kCrystalLabels);

    c.Pen = {lk::clSilver, 2};
    c.MoveTo(kPureA, 60);
    for (int x = kPureA; x <= kEutecticX; ++x)
        c.LineTo(x, EutecticLeftLiquidusY(x));
    c.MoveTo(kEutecticX, kEutecticY);
    for (int x = kEutecticX; x <= kPureB; ++x)
        c.LineTo(x, EutecticRightLiquidusY(x));
    lk::Line(c, kPureA, kEutecticY, kPureB, kEutecticY);
}

// The lever rule of one alloy in words along the bottom of its half: L(1) on
// the left, L(3) on the right.
void TFormZuTyp2::PaintStrip(lk::PaintBox& strip, std::span<const lk::PlacedText> texts,
                             std::span<const lk::Segment> lines)
{
    lk::Canvas& c = strip.Canvas;
    c.Pen = {lk::clWhite, 1};
    c.Font.Color = lk::clWhite;
    c.Rectangle(0, 420, kBoxWidth, kBoxHeight);
    lk::Texts(c, texts);
    lk::Lines(c, lines);
}

// The lever of L(1) at the step where the melt is at 239: the alloy line is
// the fulcrum, the Alpha-K hang on the left end (pure A), the melt on the
// right; arm X (towards the melt) belongs to the crystals, arm Y to the melt.
// The triangles take whatever brush the strip canvas has.
void TFormZuTyp2::PaintBoxHand1Click()
{
    lk::Canvas& c = PaintBoxHebel1.Canvas;
    c.Pen = {lk::clWhite, 2};
    c.Font.Color = lk::clBlack;
    lk::Line(c, kAlloyUnterX, 20, kAlloyUnterX, kAxisY);
    lk::Line(c, 20, 174, 239, 174);
    lk::Line(c, 20, 174, 20, 190);
    lk::Line(c, 239, 174, 239, 190);
    lk::ArrowHead(c, {20, 190}, lk::Towards::Down, 10, 3);
    lk::ArrowHead(c, {239, 190}, lk::Towards::Down, 10, 3);
    c.Brush.Color = lk::clMaroon;
    c.TextOut(27, 180, " m(K) ");
    c.TextOut(212, 178, "X");
    c.Brush.Color = clRightArm;
    c.TextOut(202, 196, "m(Schm.)");
    c.TextOut(110, 178, "Y");
}

// The lever of L(3) at the same row, mirrored: the melt (at 360) on the left
// end, the Beta-K (pure B) on the right. The strip lies 253 pixels right of the
// diagram. As in L(1), arm X from the alloy to the melt belongs to the crystals.
void TFormZuTyp2::PaintBoxHand2Click()
{
    lk::Canvas& c = PaintBoxHebel2.Canvas;
    c.Pen = {lk::clWhite, 2};
    c.Font.Color = lk::clBlack;
    lk::Line(c, 136, 20, 136, kAxisY);
    lk::Line(c, 107, 174, 228, 174);
    lk::Line(c, 107, 174, 107, 190);
    lk::Line(c, 228, 174, 228, 190);
    lk::ArrowHead(c, {107, 190}, lk::Towards::Down, 10, 3);
    lk::ArrowHead(c, {228, 190}, lk::Towards::Down, 10, 3);
    c.Brush.Color = lk::clMaroon;
    c.TextOut(185, 196, " m(K) ");
    c.TextOut(117, 178, "X");
    c.Brush.Color = clRightArm;
    c.TextOut(90, 196, "m(Schm.)");
    c.TextOut(212, 178, "Y");
}

void TFormZuTyp2::LschenNeu1Click()
{
    Repaint();
    ResetRuns();
}

// One tick of a run: its title in its colour and its pens, down the alloy
// line, what its tables give for the new row, and at the axis the end.
void TFormZuTyp2::Tick(CoolingRun& run, const RunTables<TFormZuTyp2, LeverStep>& tables,
                       const TieDrawing<LeverStep>& drawing)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Name = "MS Sans Serif";
    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 3;
    run.WriteTitles();
    if (!tables.ties.empty()) {
        for (lk::Canvas* moving : {&PaintBoxHilfslinien.Canvas, &PaintBoxUmwandlung.Canvas}) {
            moving->Pen.Color = run.colour;
            moving->Pen.Mode = lk::pmNotXor;
        }
    }
    Advance(run);
    AtRow(*this, run, tables, drawing);
    if (run.position > kSolidY)
        Runs.End(run);
}

// Down the alloy line: slowly to the eutectic line, then fast through the solid
// field, whose edges on the A and B axes grow along.
void TFormZuTyp2::Advance(CoolingRun& run)
{
    run.Advance(kSlowStep, kSlowUntil);
    if (run.position > kSlowUntil) {
        run.position += kFastStep;
        run.DrawLine(run.position);
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        lk::Line(c, kPureA, kEutecticY, kPureA, run.position);
        lk::Line(c, kPureB, kEutecticY, kPureB, run.position);
    }
}

// The caption strip under a run's picture.
void TFormZuTyp2::Caption(int left, int right, lk::Point at, const char* text)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clSilver};
    c.Rectangle(left, kStripTop, right, kStripBottom);
    c.TextOut(at.x, at.y, text);
}

// Tie line from the crystals to the melt and the vertical from the melt down to
// the concentration axis; drawn twice they vanish again.
void TFormZuTyp2::DrawMovingLines(int crystalX, int y, int meltX)
{
    lk::Line(PaintBoxUmwandlung.Canvas, crystalX, y, meltX, y);
    lk::Line(PaintBoxHilfslinien.Canvas, meltX, y, meltX, kAxisY);
}

// A lever step of L(1) or L(3): the previous tie line and vertical wiped, the
// next picture, the alloy line drawn again, the new tie line and vertical; then
// the fractions, the crystals staying pure and the melt's path along the
// liquidus extended.
TieDrawing<TFormZuTyp2::LeverStep> TFormZuTyp2::LeverDrawing(CoolingRun& run, int crystalX, lk::Edit& crystals,
                                                             lk::Edit& melt,
                                                             void (TFormZuTyp2::*trace)(const LeverStep&))
{
    return {
        [this, crystalX](const LeverStep& s) { DrawMovingLines(crystalX, s.y, s.meltX); },
        [&run](const LeverStep& s) { run.DrawLine(s.y); },
        [this, &run, crystalX, &crystals, &melt, trace](const LeverStep& s) {
            const int share = CrystalShare(crystalX, s.meltX, run.alloyX);
            ShowFractions(crystals, melt, share, 100 - share);
            lk::Line(PaintBoxHaupt.Canvas, crystalX, s.y - kSlowStep, crystalX, s.y);
            (this->*trace)(s);
        },
    };
}

// ---------------------------------------------------------------- L(1)

// The melt of L(1) on the way down: its explanation, frame and melt picture.
void TFormZuTyp2::UnterMelt()
{
    MemoErlaeuterung.AddLines(kMemoUnter);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Color = lk::clSilver; // still clear: an outline only
    c.Rectangle(28, 263, 112, 347);
    c.Brush.Style = lk::bsSolid;
    c.Rectangle(28, kStripTop, 165, kStripBottom);
    c.TextOut(30, 350, "Schmelze");
    Unter.ShowPicture(Picture::Next);
    ShowFractions(EditA, EditSch1, 0, 100);
}

// Point 1: the first Alpha-K (pure A) form; this tie line and the vertical stay.
void TFormZuTyp2::UnterLiquidusReached()
{
    const int share = CrystalShare(kPureA, kAlloyUnterX, kAlloyUnterX);
    ShowFractions(EditA, EditSch1, share, 100 - share);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Unter.ShowPicture(Picture::Next);
    lk::Line(c, kPureA, kUnterLiquidusY, kAlloyUnterX, kUnterLiquidusY);
    lk::Line(PaintBoxHilfslinien.Canvas, kAlloyUnterX, kUnterLiquidusY, kAlloyUnterX, kAxisY);
    lk::Texts(c, kUnterLiquidusLabels);
    Caption(28, 165, {30, 350}, "Bildung Alpha-K");
}

// The melt's path down the left liquidus since point 1.
void TFormZuTyp2::TraceLeftLiquidus(int toX)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.MoveTo(kAlloyUnterX, kUnterLiquidusY);
    for (int x = kAlloyUnterX; x <= toX; ++x)
        c.LineTo(x, EutecticLeftLiquidusY(x));
}

void TFormZuTyp2::TraceLeftLiquidusTo(const LeverStep& s) { TraceLeftLiquidus(s.meltX); }

// T(Eu): the remaining melt has reached C and solidifies as eutectic. The
// crystal field shows the primary share; no melt is left.
void TFormZuTyp2::UnterEutectic()
{
    const int share = CrystalShare(kPureA, kEutecticX, kAlloyUnterX);
    ShowFractions(EditA, EditSch1, share, 0);
    const LeverStep& last = kLeverUnter[std::size(kLeverUnter) - 1];
    DrawMovingLines(kPureA, last.y, last.meltX);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Unter.ShowPicture(20);
    lk::Line(c, kAlloyUnterX, kStartY, kAlloyUnterX, kEutecticY);
    lk::Line(c, kPureA, kEutecticY, kPureB, kEutecticY);
    lk::Line(PaintBoxHilfslinien.Canvas, kEutecticX, kEutecticY, kEutecticX, kAxisY);
    lk::Texts(c, kEutecticLabelsLeft);
    lk::Line(c, kPureA, kEutecticY - kSlowStep, kPureA, kEutecticY);
    Caption(28, 165, {30, 350}, "Alpha-K + Eutektikum");
    TraceLeftLiquidus(kEutecticX);
}

// ---------------------------------------------------------------- L(2)

// The eutectic alloy stays molten down to T(Eu).
void TFormZuTyp2::EutekMelt()
{
    MemoErlaeuterung.AddLines(kMemoEutek);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Color = lk::clSilver; // still clear: an outline only
    c.Rectangle(208, 263, 292, 347);
    c.Brush.Style = lk::bsSolid;
    c.Rectangle(208, kStripTop, 292, kStripBottom);
    c.TextOut(220, 350, "Schmelze");
    Eutek.ShowPicture(Picture::Next);
}

// At T(Eu) all of it solidifies at once as fine eutectic.
void TFormZuTyp2::EutekEutectic()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Texts(c, kEutecticLabelsLeft);
    Caption(208, 292, {220, 350}, "Eutektikum");
    Eutek.ShowPicture(Picture::Next);
    lk::Line(c, kPureA, kEutecticY, kPureB, kEutecticY);
}

// ---------------------------------------------------------------- L(3)

void TFormZuTyp2::UeberMelt()
{
    MemoErlaeuterung.AddLines(kMemoUeber);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clSilver};
    c.Rectangle(393, 263, 477, 347);
    c.Rectangle(393, kStripTop, 495, kStripBottom);
    c.TextOut(405, 350, "Schmelze");
    Ueber.ShowPicture(Picture::Next);
    ShowFractions(EditB, EditSch2, 0, 100);
}

// Point 2: the first Beta-K (pure B) form; this tie line and the vertical stay.
void TFormZuTyp2::UeberLiquidusReached()
{
    const int share = CrystalShare(kPureB, kAlloyUeberX, kAlloyUeberX);
    ShowFractions(EditB, EditSch2, share, 100 - share);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    Ueber.ShowPicture(Picture::Next);
    lk::Line(c, kPureB, kUeberLiquidusY, kAlloyUeberX, kUeberLiquidusY);
    lk::Line(PaintBoxHilfslinien.Canvas, kAlloyUeberX, kUeberLiquidusY, kAlloyUeberX, kAxisY);
    c.Brush = {lk::clSilver};
    lk::Texts(c, kUeberLiquidusLabels);
    Caption(393, 495, {392, 350}, " Bildung Beta-K");
}

// The melt's path down the right liquidus, from where it is now back up to point 2.
void TFormZuTyp2::TraceRightLiquidus(int fromX, int fromY)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.MoveTo(fromX, fromY);
    for (int x = fromX; x <= kAlloyUeberX; ++x)
        c.LineTo(x, EutecticRightLiquidusY(x));
}

void TFormZuTyp2::TraceRightLiquidusFrom(const LeverStep& s) { TraceRightLiquidus(s.meltX, s.y); }

// T(Eu): the rest of the melt solidifies as eutectic between the Beta-K.
void TFormZuTyp2::UeberEutectic()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Texts(c, kEutecticLabelsRight);
    const int share = CrystalShare(kPureB, kEutecticX, kAlloyUeberX);
    ShowFractions(EditB, EditSch2, share, 0);
    const LeverStep& last = kLeverUeber[std::size(kLeverUeber) - 1];
    DrawMovingLines(kPureB, last.y, last.meltX);
    Ueber.ShowPicture(18);
    lk::Line(c, kAlloyUeberX, kStartY, kAlloyUeberX, kEutecticY);
    Caption(393, 495, {392, 350}, " Beta-K+Eutek.");
    DrawMovingLines(kPureB, kEutecticY, kEutecticX);
    lk::Line(c, kPureB, kEutecticY - kSlowStep, kPureB, kEutecticY);
    lk::Line(c, kPureB, kEutecticY, kPureA, kEutecticY);
    TraceRightLiquidus(kEutecticX, kEutecticY);
}

} // namespace phases
