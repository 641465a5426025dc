#include "TFormZuTyp2.h"

#include "diagram.h"

#include "lessonkit/assets.h"

#include <iterator>
#include <string>
#include <utility>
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

int LeverRow(std::span<const TFormZuTyp2::LeverStep> steps, int y)
{
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].y == y)
            return static_cast<int>(i);
    return -1;
}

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

TFormZuTyp2::TFormZuTyp2()
    : LessonWindow("TFormZuTyp2", Lesson("Zustandsschaubild mit vollkommener Löslichkeit im flüssigen und "
                                         "vollkommener Unlöslichkeit im festen Zustand (schematisch)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxHebel1.OnPaint = [this] { PaintStrip(PaintBoxHebel1, kStripUnter, kStripUnterLines); };
    PaintBoxHebel2.OnPaint = [this] { PaintStrip(PaintBoxHebel2, kStripUeber, kStripUeberLines); };
    PaintBoxHand1.OnClick = [this] { PaintBoxHand1Click(); };
    PaintBoxHand2.OnClick = [this] { PaintBoxHand2Click(); };
    Startunter.OnClick = [this] { StartunterClick(); };
    Starteutektisch.OnClick = [this] { StarteutektischClick(); };
    Startueber.OnClick = [this] { StartueberClick(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerUnter.OnTimer = [this] { TimerUnterTimer(); };
    TimerEutek.OnTimer = [this] { TimerEutekTimer(); };
    TimerUeber.OnTimer = [this] { TimerUeberTimer(); };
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
    TimerUnter.SetEnabled(false);
    TimerEutek.SetEnabled(false);
    TimerUeber.SetEnabled(false);
    Step = {};
    for (lk::MenuItem* item : {&Startunter, &Starteutektisch, &Startueber})
        item->SetEnabled(true);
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
    c.Pen = {lk::clWhite, 3};
    c.Brush = {clFrame};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);
    c.Brush.Color = lk::clWhite;
    c.Rectangle(20, 20, 481, kAxisY);

    DrawTemperatureBackground(c);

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

// Starting a run shuts out the other two until it ends; its own item pauses
// and resumes it.
void TFormZuTyp2::StartRun(lk::Timer& timer, lk::MenuItem& own)
{
    for (lk::MenuItem* item : {&Startunter, &Starteutektisch, &Startueber})
        if (item != &own)
            item->SetEnabled(false);
    timer.SetEnabled(!timer.Enabled());
}

void TFormZuTyp2::StartunterClick() { StartRun(TimerUnter, Startunter); }
void TFormZuTyp2::StarteutektischClick() { StartRun(TimerEutek, Starteutektisch); }
void TFormZuTyp2::StartueberClick() { StartRun(TimerUeber, Startueber); }

void TFormZuTyp2::LschenNeu1Click()
{
    Repaint();
    ResetRuns();
}

// The start of every tick: the run's title in its colour, and its pens.
void TFormZuTyp2::BeginTick(lk::Color colour, const char* title1, lk::Point at1, const char* title2, lk::Point at2,
                            bool movingLines)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Name = "MS Sans Serif";
    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 3;
    c.Pen.Color = colour;
    c.Font.Color = colour;
    c.TextOut(at1.x, at1.y, title1);
    c.TextOut(at2.x, at2.y, title2);
    if (movingLines) {
        for (lk::Canvas* moving : {&PaintBoxHilfslinien.Canvas, &PaintBoxUmwandlung.Canvas}) {
            moving->Pen.Color = colour;
            moving->Pen.Mode = lk::pmNotXor;
        }
    }
}

// Down the alloy line: slowly to the eutectic line, then fast through the solid
// field, whose edges on the A and B axes grow along.
void TFormZuTyp2::Advance(int& position, int alloyX)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    if (position < kSlowUntil) {
        position += kSlowStep;
        lk::Line(c, alloyX, kStartY, alloyX, position);
    }
    if (position > kSlowUntil) {
        position += kFastStep;
        lk::Line(c, alloyX, kStartY, alloyX, position);
        lk::Line(c, kPureA, kEutecticY, kPureA, position);
        lk::Line(c, kPureB, kEutecticY, kPureB, position);
    }
}

// At the axis the run is over: the runs not yet started may start now, this
// one not again until everything is cleared.
void TFormZuTyp2::EndIfSolid(int position, lk::Timer& timer, lk::MenuItem& own)
{
    if (position <= kSolidY)
        return;
    const std::pair<lk::MenuItem*, int> runs[] = {
        {&Startunter, Step.PositionUnter}, {&Starteutektisch, Step.PositionEutek}, {&Startueber, Step.PositionUeber}};
    for (auto [item, itsPosition] : runs)
        if (item != &own && itsPosition == kStartY)
            item->SetEnabled(true);
    own.SetEnabled(false);
    timer.SetEnabled(false);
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

void TFormZuTyp2::AppendToMemo(std::span<const char* const> lines)
{
    for (const char* line : lines)
        MemoErlaeuterung.Add(line);
}

// The two alloys off the eutectic composition, whose crystals are a pure component.
TFormZuTyp2::LeverAlloy TFormZuTyp2::Unter()
{
    return {kPureA, kAlloyUnterX, kLeverUnter, EditA, EditSch1, ImageListUnter, kPictureUnter, Step.BildIndexUnter,
            [](TFormZuTyp2& f, const LeverStep& s) { f.TraceLeftLiquidus(s.meltX); }};
}

TFormZuTyp2::LeverAlloy TFormZuTyp2::Ueber()
{
    return {kPureB, kAlloyUeberX, kLeverUeber, EditB, EditSch2, ImageListUeber, kPictureUeber, Step.BildIndexUeber,
            [](TFormZuTyp2& f, const LeverStep& s) { f.TraceRightLiquidus(s.meltX, s.y); }};
}

// A step through the field of crystals and melt: the fractions, the previous
// tie line wiped and the new one drawn, the next picture, the crystals staying
// pure and the melt's path along the liquidus extended.
void TFormZuTyp2::LeverStepOf(const LeverAlloy& alloy, int row)
{
    const LeverStep& s = alloy.steps[row];
    const int share = CrystalShare(alloy.crystalX, s.meltX, alloy.alloyX);
    ShowFractions(alloy.crystals, alloy.melt, share, 100 - share);
    if (row > 0)
        DrawMovingLines(alloy.crystalX, alloy.steps[row - 1].y, alloy.steps[row - 1].meltX);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    alloy.pictures.Draw(c, alloy.slot.x, alloy.slot.y, alloy.picture++);
    lk::Line(c, alloy.alloyX, kStartY, alloy.alloyX, s.y);
    DrawMovingLines(alloy.crystalX, s.y, s.meltX);
    lk::Line(c, alloy.crystalX, s.y - kSlowStep, alloy.crystalX, s.y);
    alloy.trace(*this, s);
}

// ---------------------------------------------------------------- L(1)

// The melt of L(1) on the way down: its explanation, frame and melt picture.
void TFormZuTyp2::UnterMelt()
{
    AppendToMemo(kMemoUnter);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Color = lk::clSilver; // still clear: an outline only
    c.Rectangle(28, 263, 112, 347);
    c.Brush.Style = lk::bsSolid;
    c.Rectangle(28, kStripTop, 165, kStripBottom);
    c.TextOut(30, 350, "Schmelze");
    ImageListUnter.Draw(c, kPictureUnter.x, kPictureUnter.y, Step.BildIndexUnter++);
    ShowFractions(EditA, EditSch1, 0, 100);
}

// Point 1: the first Alpha-K (pure A) form; this tie line and the vertical stay.
void TFormZuTyp2::UnterLiquidusReached()
{
    const int share = CrystalShare(kPureA, kAlloyUnterX, kAlloyUnterX);
    ShowFractions(EditA, EditSch1, share, 100 - share);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    ImageListUnter.Draw(c, kPictureUnter.x, kPictureUnter.y, Step.BildIndexUnter++);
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

// T(Eu): the remaining melt has reached C and solidifies as eutectic. The
// crystal field shows the primary share; no melt is left.
void TFormZuTyp2::UnterEutectic()
{
    const int share = CrystalShare(kPureA, kEutecticX, kAlloyUnterX);
    ShowFractions(EditA, EditSch1, share, 0);
    const LeverStep& last = kLeverUnter[std::size(kLeverUnter) - 1];
    DrawMovingLines(kPureA, last.y, last.meltX);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    ImageListUnter.Draw(c, kPictureUnter.x, kPictureUnter.y, 20);
    Step.BildIndexUnter = 21;
    lk::Line(c, kAlloyUnterX, kStartY, kAlloyUnterX, kEutecticY);
    lk::Line(c, kPureA, kEutecticY, kPureB, kEutecticY);
    lk::Line(PaintBoxHilfslinien.Canvas, kEutecticX, kEutecticY, kEutecticX, kAxisY);
    lk::Texts(c, kEutecticLabelsLeft);
    lk::Line(c, kPureA, kEutecticY - kSlowStep, kPureA, kEutecticY);
    Caption(28, 165, {30, 350}, "Alpha-K + Eutektikum");
    TraceLeftLiquidus(kEutecticX);
}

void TFormZuTyp2::TimerUnterTimer()
{
    BeginTick(lk::clBlack, "L(1) mit 60% A", {115, 30}, "und 40% B", {130, 50}, true);
    int& y = Step.PositionUnter;
    Advance(y, kAlloyUnterX);
    if (y == kMeltY)
        UnterMelt();
    else if (y == kUnterLiquidusY)
        UnterLiquidusReached();
    else if (const int row = LeverRow(kLeverUnter, y); row >= 0)
        LeverStepOf(Unter(), row);
    else if (y == kEutecticY)
        UnterEutectic();
    EndIfSolid(y, TimerUnter, Startunter);
}

// ---------------------------------------------------------------- L(2)

// The eutectic alloy stays molten down to T(Eu).
void TFormZuTyp2::EutekMelt()
{
    AppendToMemo(kMemoEutek);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Color = lk::clSilver; // still clear: an outline only
    c.Rectangle(208, 263, 292, 347);
    c.Brush.Style = lk::bsSolid;
    c.Rectangle(208, kStripTop, 292, kStripBottom);
    c.TextOut(220, 350, "Schmelze");
    ImageListEu.Draw(c, kPictureEu.x, kPictureEu.y, Step.BildIndexEu++);
}

// At T(Eu) all of it solidifies at once as fine eutectic.
void TFormZuTyp2::EutekEutectic()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Texts(c, kEutecticLabelsLeft);
    Caption(208, 292, {220, 350}, "Eutektikum");
    ImageListEu.Draw(c, kPictureEu.x, kPictureEu.y, Step.BildIndexEu++);
    lk::Line(c, kPureA, kEutecticY, kPureB, kEutecticY);
}

void TFormZuTyp2::TimerEutekTimer()
{
    BeginTick(lk::clBlue, "L(2) mit 40% A ", {210, 30}, " und 60% B", {220, 50}, false);
    int& y = Step.PositionEutek;
    Advance(y, kAlloyEutekX);
    if (y == kMeltY)
        EutekMelt();
    else if (y == kEutecticY)
        EutekEutectic();
    EndIfSolid(y, TimerEutek, Starteutektisch);
}

// ---------------------------------------------------------------- L(3)

void TFormZuTyp2::UeberMelt()
{
    AppendToMemo(kMemoUeber);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clSilver};
    c.Rectangle(393, 263, 477, 347);
    c.Rectangle(393, kStripTop, 495, kStripBottom);
    c.TextOut(405, 350, "Schmelze");
    ImageListUeber.Draw(c, kPictureUeber.x, kPictureUeber.y, Step.BildIndexUeber++);
    ShowFractions(EditB, EditSch2, 0, 100);
}

// Point 2: the first Beta-K (pure B) form; this tie line and the vertical stay.
void TFormZuTyp2::UeberLiquidusReached()
{
    const int share = CrystalShare(kPureB, kAlloyUeberX, kAlloyUeberX);
    ShowFractions(EditB, EditSch2, share, 100 - share);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    ImageListUeber.Draw(c, kPictureUeber.x, kPictureUeber.y, Step.BildIndexUeber++);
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

// T(Eu): the rest of the melt solidifies as eutectic between the Beta-K.
void TFormZuTyp2::UeberEutectic()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Texts(c, kEutecticLabelsRight);
    const int share = CrystalShare(kPureB, kEutecticX, kAlloyUeberX);
    ShowFractions(EditB, EditSch2, share, 0);
    const LeverStep& last = kLeverUeber[std::size(kLeverUeber) - 1];
    DrawMovingLines(kPureB, last.y, last.meltX);
    ImageListUeber.Draw(c, kPictureUeber.x, kPictureUeber.y, 18);
    Step.BildIndexUeber = 19;
    lk::Line(c, kAlloyUeberX, kStartY, kAlloyUeberX, kEutecticY);
    Caption(393, 495, {392, 350}, " Beta-K+Eutek.");
    DrawMovingLines(kPureB, kEutecticY, kEutecticX);
    lk::Line(c, kPureB, kEutecticY - kSlowStep, kPureB, kEutecticY);
    lk::Line(c, kPureB, kEutecticY, kPureA, kEutecticY);
    TraceRightLiquidus(kEutecticX, kEutecticY);
}

void TFormZuTyp2::TimerUeberTimer()
{
    BeginTick(lk::clGreen, "L(3) mit 20% A ", {302, 30}, " und 80% B ", {312, 50}, true);
    int& y = Step.PositionUeber;
    Advance(y, kAlloyUeberX);
    if (y == kMeltY)
        UeberMelt();
    else if (y == kUeberLiquidusY)
        UeberLiquidusReached();
    else if (const int row = LeverRow(kLeverUeber, y); row >= 0)
        LeverStepOf(Ueber(), row);
    else if (y == kEutecticY)
        UeberEutectic();
    EndIfSolid(y, TimerUeber, Startueber);
}

} // namespace phases
