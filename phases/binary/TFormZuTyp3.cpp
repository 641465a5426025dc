// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp3.h"

#include "../diagram.h"

#include "lessonkit/assets.h"

#include <string>
#include <vector>

namespace phases {

namespace {

constexpr int kBoxSize = 510;
constexpr int kMemoWidth = 290;
constexpr int kStartY = TFormZuTyp3::kStartY;
constexpr int kAxisY = 370;     // concentration axis: bottom of the diagram
constexpr int kEutecticY = 222; // the eutectic line D-E
constexpr int kDX = 112, kEX = 434; // its ends
constexpr int kEndY = 371;      // the last row of every run
constexpr int kCaptionTop = 397, kCaptionBottom = 417; // caption boxes over the pictures

using Tie = TFormZuTyp3::Tie;

// L(1): Alpha-MK grow from the melt between the left solidus and liquidus.
constexpr Tie kTiesL1[] = {
    {71, 26, 60},   {75, 28, 72},   {79, 30, 83},   {83, 31, 93},   {87, 32, 102},
    {91, 34, 111},  {95, 36, 120},  {99, 38, 128},  {103, 40, 134}, {107, 41, 142},
    {111, 43, 149}, {115, 45, 155}, {119, 47, 162},
};
// L(2): primary Alpha-MK down to the eutectic line.
constexpr Tie kTiesL2[] = {
    {151, 62, 208},  {155, 64, 214},  {159, 66, 219},  {163, 69, 224},  {167, 71, 230},  {171, 74, 235},
    {175, 77, 240},  {179, 79, 244},  {183, 81, 249},  {187, 84, 253},  {191, 87, 258},  {195, 89, 264},
    {199, 92, 268},  {203, 95, 272},  {207, 98, 277},  {211, 101, 281}, {215, 105, 285}, {219, 109, 290},
};
// Below the eutectic line, from the left solvus (Alpha) to the right one (Beta):
// the solubility of both solid solutions shrinks as they cool.
constexpr Tie kTiesSolvus[] = {
    {227, 112, 434}, {231, 111, 434}, {235, 110, 435}, {239, 109, 436}, {243, 108, 436}, {247, 107, 437},
    {251, 106, 438}, {255, 105, 439}, {259, 104, 440}, {263, 104, 440}, {267, 103, 441}, {271, 102, 442},
    {275, 102, 442}, {279, 101, 443}, {283, 100, 444}, {287, 100, 444}, {291, 99, 445},  {295, 98, 446},
    {299, 98, 446},  {303, 97, 447},  {307, 96, 448},  {311, 96, 448},  {315, 95, 449},  {319, 95, 449},
    {323, 95, 449},  {327, 94, 450},  {331, 94, 450},  {335, 93, 451},  {339, 93, 451},  {343, 92, 452},
    {347, 92, 452},  {351, 91, 453},  {355, 91, 453},  {359, 90, 454},  {363, 90, 454},  {367, 89, 455},
};
// L(4) reaches the right solvus at 283; its tie lines start at 287.
constexpr std::span<const Tie> kTiesSolvusL4 = std::span(kTiesSolvus).subspan(15);
// L(4): Beta-MK grow, the melt on the right liquidus (s), the solid on the solidus (t).
constexpr Tie kTiesL4[] = {
    {127, 436, 474}, {131, 428, 473}, {135, 420, 472}, {139, 413, 471}, {143, 406, 470},
    {147, 399, 468}, {151, 393, 466}, {155, 387, 464}, {159, 382, 463}, {163, 376, 462},
    {167, 370, 460}, {171, 364, 458}, {175, 358, 457}, {179, 352, 456}, {183, 346, 455},
    {187, 340, 454}, {191, 335, 452}, {195, 330, 450}, {199, 325, 448}, {203, 320, 446},
};

constexpr lk::PlacedText kDiagramLabels[] = {
    {220, 75, "Schmelze"},  {120, 160, "Schmelze"},    {385, 160, "Schmelze"}, {232, 227, "Eutektikum"},
    {400, 95, "Liquiduslinie"}, {55, 55, "Liquiduslinie"}, {27, 155, "Solidus."}, {162, 270, "Eutek."},
    {340, 270, "Eutek."},   {96, 330, "+"},            {440, 330, "+"},        {200, 290, "(Seg)"},
    {390, 290, "(Seg)"},    {135, 350, "(Seg)"},       {457, 350, "(Seg)"},    {95, 218, "D"},
    {295, 200, "C"},        {440, 218, "E"},           {22, 3, "Temperatur/T"}, {210, 374, "Konzentration/C"},
    {22, 370, "A"},         {475, 370, "B"},           {22, 385, "0 %B"},      {102, 385, " 20"},
    {194, 385, " 40"},      {288, 385, " 60"},         {380, 385, " 80"},      {447, 385, "100 %B"},
};

// The names of the phase fields, in a larger font.
constexpr lk::PlacedText kFieldLabels[] = {
    {120, 176, "+ALPHA-MK"}, {380, 176, "+BETA-MK"}, {440, 230, "BETA-MK"}, {340, 250, "BETA-MK"},
    {32, 250, "ALPHA-MK"},   {162, 250, "ALPHA-MK"}, {162, 290, "BETA"},    {96, 350, "BETA"},
    {439, 310, "BETA"},      {340, 290, "ALPHA"},    {97, 310, "ALPHA"},    {400, 350, "ALPHA"},
};

const std::vector<std::string> kExplanation = {
    " Dieses Zustandsschaubild zeigt ein",
    " eutektisches Erstarrungsverhalten",
    " (Punkt C). Die Erstarrungspunkte beider",
    " Komponenten werden durch Zusätze der",
    " jeweils anderen erniedrigt (Liquidus-",
    " linie in V-Form).",
    " Legierungen zwischen den Punkten D und",
    " E zeigen daher je nach Zusammensetzung",
    " neben dem Mischkristall ein Eutektikum.",
    " Außerdem zeigen die Legierungen dieses",
    " Bereichs unterhalb der eutektischen",
    " Linie (Linie D - E) Ausscheidungen",
    " fester Bestandteile (Segregat).",
    " ",
    " Dabei gilt die Einschränkung, dass",
    " Legierungen nahe den reinen Kompo-",
    " nenten A und B zu einem homogenen",
    " Mischkristall erstarren, da sie die",
    " jeweils andere Komponente lösen können.",
    " ",
    " Die Grafik zeigt vier für diesen \"Typ\"",
    " charakteristische Erstarrungsverläufe",
    " von Legierungen mit unterschiedlichen",
    " Konzentrationen an A und B.",
    " Jede Legierung wird über ihren eigenen",
    " Menüpunkt Start/Stopp gestartet.",
};

constexpr const char* kMemoL1[] = {
    " ---------------------------------------------------",
    " Legierung 1: ",
    " Unterhalb der Liquiduslinie scheiden",
    " sich Alpha-MK aus der Schmelze aus.",
    " Nach der Erstarrung liegt ein homogener",
    " Alpha-MK vor. Dieser Zustand bleibt",
    " auch bei weiterer Abkühlung erhalten.",
};
constexpr const char* kMemoL2[] = {
    " ---------------------------------------------------",
    " Legierung 2:",
    " Unterhalb der Liquiduslinie scheiden",
    " sich Alpha-MK aus, bis die Restschmelze",
    " die eutektische Zusammensetzung",
    " (60% B,40% A) erreicht hat und als",
    " Eutektikum erstarrt. Bei weiterer",
    " Abkühlung scheiden sich Beta-Segregate",
    " aus.",
};
constexpr const char* kMemoL3[] = {
    " ---------------------------------------------------",
    " Legierung 3: ",
    " Diese Legierung hat die eutektische",
    " Zusammensetzung (60% B, 40% A). Sie",
    " erstarrt unterhalb der eutektischen",
    " Linie vollständig und schlagartig zum",
    " feinkörnigen Eutektikum.",
    " Eutektische Reaktion bei T = const.",
    "    Schmelze --> Alpha-MK + Beta-MK",
};
constexpr const char* kMemoL4[] = {
    " ---------------------------------------------------",
    " Legierung 4: ",
    " Nach der Erstarrung besteht die ganze",
    " Legierung aus homogenen Beta-MK.",
    " Bei weiterer Abkühlung kann der Beta-MK",
    " nicht mehr alles A gelöst halten:",
    " Unterhalb der nächsten Löslichkeits-",
    " grenze (Solvuslinie) scheiden sich",
    " A-reiche Alpha-MK aus",
    " (Alpha-Segregat).",
};

} // namespace

int Typ3LeftLiquidusY(int x) { return CurvePixel(48 + 0.0013 * (x + 70) * (x + 70)); }
int Typ3LeftSolidusY(int x) { return CurvePixel(247 - 0.009 * (x - 165) * (x - 165)); }
int Typ3LeftSolvusY(int x) { return CurvePixel(184 + 0.11 * (x - 130) * (x - 130)); }
int Typ3RightLiquidusY(int x) { return CurvePixel(63 + 0.0011 * (x - 677) * (x - 677)); }
int Typ3RightSolidusY(int x) { return CurvePixel(248 - 0.0224 * (x - 400) * (x - 400)); }
int Typ3RightSolvusY(int x) { return CurvePixel(75 + 0.05 * (x - 380) * (x - 380)); }

// The events of the runs, row by row, and the pictures of their tie steps.
struct TFormZuTyp3::Tables {
    using F = TFormZuTyp3;

    static constexpr Event<F> kEventsL1[] = {
        {31, &F::L1Melt},
        {67, &F::L1FirstCrystals},
        {123, &F::L1Solid},
    };
    static constexpr TieSeries<Tie> kSeriesL1[] = {{kTiesL1, Picture::Next}};
    static constexpr PictureRow kPicturesL1[] = {{103, Picture::Next, lk::clWhite}};

    static constexpr Event<F> kEventsL2[] = {
        {31, &F::L2Melt},
        {147, &F::L2FirstCrystals},
        {223, &F::L2Eutectic},
        {227, &F::L2Segregates},
        {227, &F::SolvusCurvesFromDE, true},
        {371, &F::L2AtAxis},
    };
    static constexpr TieSeries<Tie> kSeriesL2[] = {{kTiesL2, Picture::Next}, {kTiesSolvus}};
    static constexpr PictureRow kPicturesL2[] = {
        {231, Picture::Next}, {259, Picture::Next}, {275, Picture::Next}, {291, Picture::Next},
        {307, Picture::Next}, {323, Picture::Next}, {339, Picture::Next}, {347, Picture::Next},
        {355, Picture::Again},
    };

    static constexpr Event<F> kEventsL3[] = {
        {31, &F::L3Melt},
        {223, &F::L3Eutectic},
        {227, &F::SolvusCurvesFromDE, true},
        {371, &F::L3AtAxis},
    };
    static constexpr TieSeries<Tie> kSeriesL3[] = {{kTiesSolvus}};

    static constexpr Event<F> kEventsL4[] = {
        {31, &F::L4Melt},
        {123, &F::L4FirstCrystals},
        {175, &F::L4LineDown},
        {207, &F::L4Solid},
        {283, &F::L4SolvusReached},
        {371, &F::L4AtAxis},
    };
    static constexpr TieSeries<Tie> kSeriesL4[] = {{kTiesL4}, {kTiesSolvusL4}};
    static constexpr PictureRow kPicturesL4[] = {
        {127, Picture::Next}, {131, Picture::Next}, {135, Picture::Next}, {139, Picture::Next},
        {143, Picture::Next}, {147, Picture::Next, lk::clBlack}, {151, Picture::Next}, {155, Picture::Next},
        {163, Picture::Next}, {179, Picture::Next}, {191, Picture::Next},
        {287, Picture::Next}, {299, Picture::Next}, {311, Picture::Next}, {323, Picture::Next},
        {335, Picture::Next}, {343, Picture::Again}, {351, Picture::Next}, {359, Picture::Next},
        {367, Picture::None, lk::clNone},
    };

    static constexpr RunTables<F, Tie> kL1{kEventsL1, kSeriesL1, kPicturesL1};
    static constexpr RunTables<F, Tie> kL2{kEventsL2, kSeriesL2, kPicturesL2};
    static constexpr RunTables<F, Tie> kL3{kEventsL3, kSeriesL3, {}};
    static constexpr RunTables<F, Tie> kL4{kEventsL4, kSeriesL4, kPicturesL4};
};

TFormZuTyp3::TFormZuTyp3()
    : TieBoxWindow("TFormZuTyp3", Lesson("Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / "
                                         "eutektisches System (schematisch)")),
      L1{TimerL1, StartL1, Step.PositionL1, Step.BildL1, ImageListL1, PaintBoxHaupt.Canvas, {22, 425}, 48, kStartY, 0,
         lk::clPurple, {{60, 22, "L(1) 94% A"}, {60, 37, "und 6% B"}}},
      L2{TimerL2, StartL2, Step.PositionL2, Step.BildL2, ImageListL2, PaintBoxHaupt.Canvas, {170, 425}, 204, 20, 1,
         lk::clBlue, {{208, 22, "L(2) 60% A"}, {208, 37, "und 40% B"}}},
      L3{TimerL3, StartL3, Step.PositionL3, Step.BildL3, ImageListL3, PaintBoxHaupt.Canvas, {280, 425}, 296, 20, 1,
         lk::clGreen, {{300, 22, "L(3) 40% A"}, {300, 37, "und 60% B"}}},
      L4{TimerL4, StartL4, Step.PositionL4, Step.BildL4, ImageListL4, PaintBoxHaupt.Canvas, {385, 425}, 444, kStartY, 0,
         lk::clBlack, {{385, 22, "L(4) 8% A"}, {380, 37, "und 92% B"}}},
      Runs({&L1, &L2, &L3, &L4}, kStartY)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { LschenNeu1Click(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    StartL1.OnClick = [this] { Runs.Start(L1); };
    StartL2.OnClick = [this] { Runs.Start(L2); };
    StartL3.OnClick = [this] { Runs.Start(L3); };
    StartL4.OnClick = [this] { Runs.Start(L4); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerL1.OnTimer = [this] { Tick(L1, Tables::kL1); };
    TimerL2.OnTimer = [this] { Tick(L2, Tables::kL2); };
    TimerL3.OnTimer = [this] { Tick(L3, Tables::kL3); };
    TimerL4.OnTimer = [this] { Tick(L4, Tables::kL4); };
}

void TFormZuTyp3::FormCreate()
{
    lk::LoadImageList(ImageListL1, "phases", "TFormZuTyp3.ImageListL1", 16);
    lk::LoadImageList(ImageListL2, "phases", "TFormZuTyp3.ImageListL2", 30);
    lk::LoadImageList(ImageListL3, "phases", "TFormZuTyp3.ImageListL3", 2);
    lk::LoadImageList(ImageListL4, "phases", "TFormZuTyp3.ImageListL4", 22);

    SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});
    PaintBoxHaupt.Canvas.Pen = {lk::clBlack, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Pen = {lk::clRed, 2, lk::psSolid, lk::pmCopy};

    SetUpExplanation();
}

// No run going, every run ready to start from the top.
void TFormZuTyp3::ResetRuns()
{
    Runs.Reset();
    Step = {};
}

// Every repaint ends the runs, lays the window out and puts back the
// explanation without what the runs appended.
void TFormZuTyp3::FormPaint()
{
    SetAutoScroll(false);
    ResetRuns();
    const int left = lk::div(Width() - kBoxSize + kMemoWidth, 2);
    const int top = lk::div(Height() - kBoxSize - 60, 2);
    LayOut(left, top, kBoxSize, 0, kMemoWidth, kExplanation);
}

void TFormZuTyp3::LschenNeu1Click()
{
    PaintBoxHaupt.Canvas.Pen.Style = lk::psSolid;
    Repaint();
    ResetRuns();
}

// The diagram: frame, temperature background, labels, the curves and the
// verticals through D, C and E.
void TFormZuTyp3::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawDiagramBox(c, kBoxSize, kBoxSize);

    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kDiagramLabels);

    c.Pen = {lk::clSilver, 2};
    TraceCurve(Typ3LeftLiquidusY, {20, 58}, 296);
    TraceCurve(Typ3LeftSolidusY, {20, 58}, kDX);
    TraceCurve(Typ3LeftSolvusY, {89, kAxisY}, kDX);
    TraceCurve(Typ3RightLiquidusY, {296, kEutecticY}, 480);
    TraceCurve(Typ3RightSolidusY, {kEX, kEutecticY}, 480);
    TraceCurve(Typ3RightSolvusY, {kEX, kEutecticY}, 457);
    lk::Line(c, kDX, kEutecticY, kEX, kEutecticY);

    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    for (int x : {kDX, 296, kEX})
        lk::Line(c, x, kEutecticY, x, kAxisY);

    c.Font.Height = 14;
    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kFieldLabels);
}

// A curve on the diagram from a starting point, one segment per pixel column.
void TFormZuTyp3::TraceCurve(int (*curve)(int), lk::Point from, int toX)
{
    phases::TraceCurve(PaintBoxHaupt.Canvas, curve, from, from.x, toX);
}

// One tick of a run: its title and pens, 4 pixels down the alloy line, what
// its tables give for the new row, and at the axis the end.
void TFormZuTyp3::Tick(CoolingRun& run, const RunTables<TFormZuTyp3, Tie>& tables)
{
    PaintBoxHaupt.Canvas.Font.Height = 12;
    run.BeginTick(PaintBoxUmwandlung.Canvas);

    run.Advance(4, &run == &L1 ? 370 : 380);
    AtRow(*this, run, tables, TieDrawing<Tie>{[&](const Tie& t) { DrawTie(t, run.lineDrop); }});
    if (run.position >= 370)
        Runs.End(run);
}

// The white caption box over a run's picture.
void TFormZuTyp3::CaptionBox(int left, int right, lk::Point at, const char* text)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clWhite};
    c.Rectangle(left, kCaptionTop, right, kCaptionBottom);
    c.TextOut(at.x, at.y, text);
}

// The melt on the way down: the run's explanation, the outline round its
// picture, the caption box from captionLeft to the outline's right edge, and
// the melt picture.
void TFormZuTyp3::Melt(CoolingRun& run, std::span<const char* const> memo, lk::Rect outline, int captionLeft,
                       lk::Point at)
{
    MemoErlaeuterung.AddLines(memo);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Style = lk::bsClear; // an outline only
    c.Rectangle(outline);
    CaptionBox(captionLeft, outline.right, at, "Schmelze");
    run.ShowPicture(Picture::Next);
}

// The solubility limits below the eutectic line, traced in the run's colour.
void TFormZuTyp3::SolvusCurves(int leftToX, lk::Point rightFrom)
{
    TraceCurve(Typ3LeftSolvusY, {89, kAxisY}, leftToX);
    TraceCurve(Typ3RightSolvusY, rightFrom, 457);
}

void TFormZuTyp3::SolvusCurvesFromDE() { SolvusCurves(kDX, {kEX, kEutecticY}); }

// The run has reached the axis: the last tie line wiped, the whole alloy line
// and the bottom line between the solvus curves.
void TFormZuTyp3::SolidAtAxis(const CoolingRun& run, int lineBottomY)
{
    DrawTie(kTiesSolvus[std::size(kTiesSolvus) - 1], run.lineDrop);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Line(c, run.alloyX, kStartY, run.alloyX, lineBottomY);
    lk::Line(c, 89, 369, 455, 369);
}

// ---------------------------------------------------------------- L(1)

void TFormZuTyp3::L1Melt()
{
    ImageListL1.BkColor = lk::clRed;
    Melt(L1, kMemoL1, {20, 423, 105, 508}, 2, {22, 395});
}

// The first crystals: their tie line stays, and the paths of melt and solid start.
void TFormZuTyp3::L1FirstCrystals()
{
    CaptionBox(2, 105, {17, 395}, "MK-Bildung");
    L1.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, 24, 67, 49, 67);
    TraceCurve(Typ3LeftLiquidusY, {49, 67}, 170);
    TraceCurve(Typ3LeftSolidusY, {24, 67}, 48);
}

// Solid: the last tie line from the alloy to the last melt stays.
void TFormZuTyp3::L1Solid()
{
    DrawTie(kTiesL1[std::size(kTiesL1) - 1], L1.lineDrop);
    L1.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, 48, 123, 170, 123);
    CaptionBox(2, 115, {4, 395}, "Alpha-Mischkristall ");
}

// ---------------------------------------------------------------- L(2)

void TFormZuTyp3::L2Melt() { Melt(L2, kMemoL2, {168, 423, 253, 508}, 150, {170, 395}); }

void TFormZuTyp3::L2FirstCrystals()
{
    CaptionBox(150, 253, {170, 395}, "MK-Bildung");
    ImageListL2.BkColor = lk::clRed;
    L2.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, 59, 146, 204, 146);
    TraceCurve(Typ3LeftLiquidusY, {204, 146}, 296);
    TraceCurve(Typ3LeftSolidusY, {59, 146}, kDX);
}

// The rest of the melt solidifies as eutectic.
void TFormZuTyp3::L2Eutectic()
{
    DrawTie(kTiesL2[std::size(kTiesL2) - 1], L2.lineDrop);
    L2.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, kDX, kEutecticY, kEX - 1, kEutecticY);
}

void TFormZuTyp3::L2Segregates() { CaptionBox(120, 270, {125, 395}, "Alpha-MK+Eu+Beta-Seg"); }

void TFormZuTyp3::L2AtAxis()
{
    SolidAtAxis(L2, 370);
    L2.ShowPicture(Picture::Again);
}

// ---------------------------------------------------------------- L(3)

void TFormZuTyp3::L3Melt() { Melt(L3, kMemoL3, {278, 423, 363, 508}, 280, {290, 395}); }

void TFormZuTyp3::L3Eutectic()
{
    CaptionBox(280, 363, {290, 395}, "Eutektikum");
    ImageListL3.BkColor = lk::clRed;
    L3.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, kDX, kEutecticY, kEX - 1, kEutecticY);
}

void TFormZuTyp3::L3AtAxis() { SolidAtAxis(L3, 370); }

// ---------------------------------------------------------------- L(4)

void TFormZuTyp3::L4Melt()
{
    MemoErlaeuterung.AddLines(kMemoL4);
    CaptionBox(385, 468, {395, 395}, "Schmelze ");
    PaintBoxHaupt.Canvas.Rectangle(383, 423, 467, 507);
    ImageListL4.BkColor = lk::clRed;
    L4.ShowPicture(Picture::Next);
}

// The first Beta crystals: on the solidus right of the alloy.
void TFormZuTyp3::L4FirstCrystals()
{
    CaptionBox(385, 468, {392, 395}, "MK-Bildung");
    L4.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, 444, 123, 475, 123);
    TraceCurve(Typ3RightLiquidusY, {315, 207}, 443);
    TraceCurve(Typ3RightSolidusY, {443, 207}, 474);
}

void TFormZuTyp3::L4LineDown() { lk::Line(PaintBoxHaupt.Canvas, 444, kStartY, 444, 175); }

void TFormZuTyp3::L4Solid()
{
    DrawTie(kTiesL4[std::size(kTiesL4) - 1], L4.lineDrop);
    L4.ShowPicture(Picture::Next);
    lk::Line(PaintBoxHaupt.Canvas, 315, 207, 443, 207);
    CaptionBox(385, 468, {400, 395}, "Beta-MK");
}

// The right solvus is reached: Alpha segregates from here on.
void TFormZuTyp3::L4SolvusReached()
{
    lk::Line(PaintBoxHaupt.Canvas, 100, 283, 444, 283);
    CaptionBox(385, 510, {387, 395}, "Beta-MK+Alpha-Seg");
    SolvusCurves(100, {444, 283});
}

void TFormZuTyp3::L4AtAxis()
{
    SolidAtAxis(L4, kEndY);
    L4.ShowPicture(Picture::Again);
}

} // namespace phases
