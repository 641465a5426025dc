// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp4.h"

#include "../diagram.h"

#include "lessonkit/assets.h"

#include <string>
#include <vector>

namespace phases {

namespace {

constexpr int kBoxSize = 500;
constexpr int kMemoWidth = 270;
constexpr int kStartY = TFormZuTyp4::kStartY;
constexpr int kAxisY = 370;        // concentration axis: bottom of the diagram
constexpr int kPeritecticY = 180;  // the peritectic line ...
constexpr int kLineLeftX = 112;    // ... from the end of the Alpha solidus
constexpr int kMeltPointX = 365;   // ... to the peritectic melt on the liquidus
constexpr int kPX = 296;           // P: where the Beta solidus meets the line
constexpr int kEndY = 370;         // from here on a run is over
constexpr int kCaptionTop = 397, kCaptionBottom = 415; // caption boxes over the pictures
constexpr lk::Point kAinBSlot{380, 80};
constexpr int kAinBLast = 16; // the last picture of the inset sequence shown

using Tie = TFormZuTyp4::Tie;

// The tie lines of L(1) above the peritectic line: the Alpha solid solution on
// the solidus (s), the melt on the liquidus (t).
constexpr Tie kTiesAboveLine[] = {
    {92, 43, 216},  {96, 46, 226},  {100, 48, 234}, {104, 51, 243}, {108, 53, 251}, {112, 55, 259},
    {116, 58, 266}, {120, 60, 273}, {124, 63, 280}, {128, 66, 287}, {132, 69, 294}, {136, 72, 300},
    {140, 74, 306}, {144, 77, 312}, {148, 80, 319}, {152, 83, 325}, {156, 87, 331}, {160, 90, 337},
    {164, 93, 342}, {168, 98, 347}, {172, 103, 354}, {176, 108, 360},
};
// Below the peritectic line, from the Alpha solvus (s) to the Beta solvus (t).
constexpr Tie kTiesBelowLine[] = {
    {184, 109, 297}, {188, 106, 297}, {192, 104, 298}, {196, 102, 298}, {200, 100, 299}, {204, 99, 299},
    {208, 97, 300},  {212, 96, 301},  {216, 95, 302},  {220, 94, 303},  {224, 93, 303},  {228, 92, 304},
    {232, 91, 304},  {236, 90, 305},  {240, 89, 305},  {244, 88, 306},  {248, 87, 306},  {252, 86, 307},
    {256, 85, 307},  {260, 84, 308},  {264, 83, 308},  {268, 82, 309},  {272, 81, 309},  {276, 80, 310},
    {280, 80, 310},  {284, 79, 311},  {288, 79, 311},  {292, 78, 312},  {296, 78, 312},  {300, 77, 313},
    {304, 77, 313},  {308, 76, 313},  {312, 76, 314},  {316, 75, 314},  {320, 74, 315},  {324, 73, 315},
    {328, 73, 315},  {332, 72, 316},  {336, 71, 316},  {340, 70, 316},  {344, 69, 317},  {348, 69, 317},
    {352, 68, 318},  {356, 68, 318},  {360, 67, 319},  {364, 67, 319},
};
// L(3) between the Beta solidus (s) and the right liquidus (t).
constexpr Tie kTiesBeta[] = {
    {184, 304, 371}, {188, 309, 376}, {192, 315, 382}, {196, 321, 388}, {200, 328, 393}, {204, 334, 399},
};

// The rows of a series from row y on: L(2) and L(3) join the tie lines of L(1)
// where their alloys meet the liquidus.
constexpr std::span<const Tie> From(std::span<const Tie> rows, int y)
{
    size_t i = 0;
    while (i < rows.size() && rows[i].y != y)
        ++i;
    return rows.subspan(i);
}

constexpr const Tie& Last(std::span<const Tie> rows) { return rows[rows.size() - 1]; }

// Names of the fields and lines, axes, scale, and the phases in the fields.
constexpr lk::PlacedText kDiagramLabels[] = {
    {220, 75, "Schmelze"},
    {120, 120, "Schmelze"},
    {325, 184, "Schmelze"},
    {415, 205, "Liquiduslinie"},
    {55, 55, "Liquiduslinie"},
    {35, 155, "Soliduslinie"},
    {162, 180, "Peritektikale"},
    {120, 350, "(Seg)"},
    {330, 350, "(Seg)"},
    {200, 260, "(Seg)"},
    {200, 280, "(Seg)"},
    {22, 3, "Temperatur/T"},
    {210, 374, "Konzentration/C"},
    {18, 370, "A"},
    {475, 370, "B"},
    {10, 382, "0 %B"},
    {102, 382, " 20"},
    {194, 382, " 40"},
    {288, 382, " 60"},
    {380, 382, " 80"},
    {447, 382, "100 %B"},
    {155, 240, "ALPHA-MK + BETA-MK"},
    {155, 260, "ALPHA"},
    {75, 310, "ALPHA"},
    {285, 350, "ALPHA"},
    {155, 280, "BETA"},
    {303, 310, "BETA"},
    {72, 350, "BETA"},
    {345, 200, "+BETA-MK"},
    {332, 240, "BETA-MK"},
    {120, 136, "+ALPHA-MK"},
    {85, 330, "+"},
    {300, 330, "+"},
};

const std::vector<std::string> kExplanation = {
    " Eine Reaktion, bei der eine Schmelze mit",
    " bereits vorhandenen Kristallen (z.B.",
    " Alpha-MK) zu einer neuen Kristallart",
    " (z.B. Beta-MK) reagiert, heißt peri-",
    " tektische Reaktion:",
    " Schmelze + Alpha-MK --> Beta-MK",
    " Die Bildung der Beta-MK beginnt an der",
    " Oberfläche der zuerst entstandenen",
    " Alpha-MK, die dadurch von einer Hülle",
    " aus Beta-MK umgeben werden",
    " (Peritektikum = das Herumgebaute).",
    " Kennzeichnend für dieses Zustands-",
    " schaubild ist außerdem, dass die Erstar-",
    " rungstemperatur von A durch B ernied-",
    " rigt, die von B durch A aber erhöht wird.",
    " ",
    " Die Grafik zeigt drei für diesen \"Typ\"",
    " charakteristische Erstarrungs- und Um-",
    " wandlungsverläufe von Legierungen mit",
    " unterschiedlichen Gehalten an A und B",
    " (Menü Start/Stopp).",
    " Das oben rechts eingefügte Rechteck ist",
    " ein Versuch, die Umwandlung von Alpha",
    " in Beta in der Nähe der peritektischen",
    " Linie besser darzustellen",
    " (Menü Start/Stop Alpha in Beta).",
};

const char* const kSeparator = " --------------------------------------------------";

constexpr const char* kMemoL1[] = {
    kSeparator,
    " Legierung 1: ",
    " Kurz vor Erreichen der peritektischen",
    " Linie besteht die Legierung aus etwa",
    " 64% Alpha-Mk und 36% Schmelze.",
    " Nach der peritektischen Reaktion liegen",
    " etwa 50% Alpha-Mk und 50% Beta-Mk",
    " vor.",
};
constexpr const char* kMemoL2[] = {
    kSeparator,
    " Legierung 2:",
    " Vor der peritektischen Umwandlung",
    " besteht diese Legierung aus etwa 27%",
    " primären Alpha-MK und 73% Rest-",
    " schmelze.",
    " Bei dieser Zusammensetzung verläuft",
    " die Umwandlung an der peritektischen",
    " Linie zu Beta-MK vollständig.",
    " Für eine vollständige Umwandlung der",
    " Alpha- in Beta-MK sind daher",
    " mindestens 73% Schmelze",
    " erforderlich.",
};
constexpr const char* kMemoL3[] = {
    kSeparator,
    " Legierung 3: ",
    " Bei Raumtemperatur besteht diese",
    " Legierung aus homogenen Beta-MK.",
    " Beim Abkühlen scheiden sich oberhalb",
    " der peritektischen Linie zunächst",
    " Alpha-MK aus, die dann mit der Rest-",
    " schmelze in der peritektischen",
    " Reaktion zu Beta-MK reagieren.",
};

} // namespace

int Typ4LeftLiquidusY(int x) { return CurvePixel(48 + 0.00108 * (x - 15) * (x - 15)); }
int Typ4AlphaSolidusY(int x) { return CurvePixel(200 - 0.0072 * (x - 165) * (x - 165)); }
int Typ4AlphaSolvusY(int x) { return CurvePixel(175 + 0.066 * (x - 120) * (x - 120)); }
int Typ4RightLiquidusY(int x) { return CurvePixel(34 + 0.0008 * (x + 62) * (x + 62)); }
int Typ4BetaSolidusY(int x) { return CurvePixel(293 - 0.001 * (x - 633) * (x - 633)); }
int Typ4BetaSolvusY(int x) { return CurvePixel(29 + 0.071 * (x - 251) * (x - 251)); }

// The events of the runs, row by row, and which tie steps show a picture.
struct TFormZuTyp4::Tables {
    using F = TFormZuTyp4;

    static constexpr Event<F> kEventsL1[] = {
        {32, &F::L1Melt},
        {88, &F::L1LiquidusReached},
        {92, &F::L1TwoPhases, true},
        {180, &F::PeritecticLineReached},
        {184, &F::SolvusCurves},
        {184, &F::L1AlphaBeta, true},
        {368, &F::BottomReached},
    };
    static constexpr TieSeries<Tie> kSeriesL1[] = {{kTiesAboveLine}, {kTiesBelowLine}};
    static constexpr PictureRow kPicturesL1[] = {
        {96, Picture::Next},  {100, Picture::Next}, {104, Picture::Next}, {108, Picture::Next},
        {116, Picture::Next}, {124, Picture::Next}, {132, Picture::Next}, {144, Picture::Next},
        {152, Picture::Next}, {164, Picture::Next}, {172, Picture::Next}, {176, Picture::None, lk::clWhite},
        {216, Picture::Next}, {244, Picture::Next}, {276, Picture::Next}, {308, Picture::Next},
        {336, Picture::Next},
    };

    static constexpr Event<F> kEventsL2[] = {
        {32, &F::L2Melt},
        {132, &F::L2LiquidusReached},
        {136, &F::L2TwoPhases, true},
        {180, &F::PeritecticLineReached},
        {184, &F::SolvusCurves},
        {184, &F::L2BetaSegregates, true},
        {368, &F::BottomReached},
    };
    static constexpr TieSeries<Tie> kSeriesL2[] = {{From(kTiesAboveLine, 136)}, {kTiesBelowLine}};
    static constexpr PictureRow kPicturesL2[] = {
        {140, Picture::Next}, {144, Picture::Next}, {148, Picture::Next}, {156, Picture::Next},
        {164, Picture::Next}, {172, Picture::Next}, {176, Picture::None, lk::clBlack},
        {216, Picture::Next}, {248, Picture::Next}, {276, Picture::Next}, {308, Picture::Next},
        {340, Picture::Next},
    };

    static constexpr Event<F> kEventsL3[] = {
        {32, &F::L3Melt},
        {164, &F::L3LiquidusReached},
        {168, &F::L3TwoPhases, true},
        {180, &F::PeritecticLineReached},
        {184, &F::L3BetaCurves},
        {184, &F::L3Beta, true},
        {208, &F::L3Solid},
    };
    static constexpr TieSeries<Tie> kSeriesL3[] = {{From(kTiesAboveLine, 168)}, {kTiesBeta, Picture::Next}};
    static constexpr PictureRow kPicturesL3[] = {
        {172, Picture::Next},
        {176, Picture::Next, lk::clBlack},
        {184, Picture::None},
    };

    static constexpr RunTables<F, Tie> kL1{kEventsL1, kSeriesL1, kPicturesL1};
    static constexpr RunTables<F, Tie> kL2{kEventsL2, kSeriesL2, kPicturesL2};
    static constexpr RunTables<F, Tie> kL3{kEventsL3, kSeriesL3, kPicturesL3};
};

TFormZuTyp4::TFormZuTyp4()
    : TieBoxWindow("TFormZuTyp4", Lesson("Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / "
                                         "peritektisches System (schematisch)")),
      L1{TimerL1, StartL1, Step.PositionL1, Step.BildL1, ImageListL1, PaintBoxHaupt.Canvas, {20, 417}, 204, kStartY, 0,
         lk::clBlue, {{130, 22, "L(1) 60% A"}, {130, 37, "und 40% B"}}},
      L2{TimerL2, StartL2, Step.PositionL2, Step.BildL2, ImageListL2, PaintBoxHaupt.Canvas, {180, 417}, 296, kStartY, 0,
         lk::clPurple, {{228, 22, "L(2) 40% A"}, {228, 37, "und 60% B"}}},
      L3{TimerL3, StartL3, Step.PositionL3, Step.BildL3, ImageListL3, PaintBoxHaupt.Canvas, {340, 417}, 342, kStartY, 0,
         lk::clGreen, {{350, 22, "L(3) 30% A"}, {350, 37, "und 70% B"}}},
      Runs({&L1, &L2, &L3}, kStartY)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { ResetRuns(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    StartL1.OnClick = [this] { Runs.Start(L1); };
    StartL2.OnClick = [this] { Runs.Start(L2); };
    StartL3.OnClick = [this] { Runs.Start(L3); };
    AinB.OnClick = [this] { AinBClick(); };
    Lschenneu1.OnClick = [this] { Lschenneu1Click(); };
    // The redraw at the end of a tick reaches below the last row only for L(2) and L(3).
    TimerL1.OnTimer = [this] { Tick(L1, Tables::kL1, 376); };
    TimerL2.OnTimer = [this] { Tick(L2, Tables::kL2, 380); };
    TimerL3.OnTimer = [this] { Tick(L3, Tables::kL3, 380); };
    TimerAinB.OnTimer = [this] { TimerAinBTimer(); };
}

void TFormZuTyp4::FormCreate()
{
    lk::LoadImageList(ImageListL1, "phases", "TFormZuTyp4.ImageListL1", 21);
    lk::LoadImageList(ImageListL2, "phases", "TFormZuTyp4.ImageListL2", 16);
    lk::LoadImageList(ImageListL3, "phases", "TFormZuTyp4.ImageListL3", 12);
    lk::LoadImageList(ImageListAinB, "phases", "TFormZuTyp4.ImageListAinB", 18);

    PaintBoxHaupt.Canvas.Pen = {lk::clSilver, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Pen = {lk::clRed, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Brush = {lk::clYellow};

    SetUpExplanation();
}

// No run and no inset sequence going, everything ready to start from the top.
void TFormZuTyp4::ResetRuns()
{
    Runs.Reset();
    TimerAinB.SetEnabled(false);
    AinB.SetEnabled(true);
    Step = {};
}

// Every repaint ends the runs, lays the window out and puts back the
// explanation without what the runs appended.
void TFormZuTyp4::FormPaint()
{
    SetAutoScroll(false);
    ResetRuns();
    const int left = lk::div(Width() - kBoxSize + 250, 2);
    const int top = lk::div(Height() - kBoxSize - 60, 2);
    LayOut(left, top, kBoxSize, 2, kMemoWidth, kExplanation);
}

void TFormZuTyp4::Lschenneu1Click()
{
    Repaint();
    ResetRuns();
}

// The diagram: frame, temperature background, the inset box for the Alpha in
// Beta pictures, labels, the curves, the peritectic line and the verticals
// through its end and P.
void TFormZuTyp4::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawDiagramBox(c, kBoxSize, kBoxSize);

    // The pen keeps the background's last colour.
    c.Brush = {lk::clWhite};
    c.Rectangle(360, 60, 481, 170);

    c.Brush.Style = lk::bsClear;
    c.Font.Name = "MS Sans Serif";
    lk::Texts(c, kDiagramLabels);

    c.Pen = {lk::clSilver, 2};
    TraceCurve(c, Typ4LeftLiquidusY, {20, 51}, 20, kMeltPointX);
    TraceCurve(c, Typ4AlphaSolidusY, {20, 51}, 20, kLineLeftX);
    TraceCurve(c, Typ4AlphaSolvusY, {66, kAxisY}, 66, kLineLeftX);
    TraceCurve(c, Typ4RightLiquidusY, {kMeltPointX, kPeritecticY}, kMeltPointX, 480);
    TraceCurve(c, Typ4BetaSolidusY, {kPX, kPeritecticY}, kPX + 1, 480);
    TraceCurve(c, Typ4BetaSolvusY, {kPX, kPeritecticY}, kPX + 2, 320);
    lk::Line(c, kMeltPointX, kPeritecticY, kLineLeftX, kPeritecticY);

    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    lk::Line(c, kLineLeftX, kPeritecticY, kLineLeftX, kAxisY);
    lk::Line(c, kPX, kPeritecticY, kPX, kAxisY);
    c.Pen = {lk::clRed, 1, lk::psSolid};
}

// One tick of a run: its title and pens, 4 pixels down the alloy line, what
// its tables give for the new row, the alloy line drawn again over it, and at
// the axis the end.
void TFormZuTyp4::Tick(CoolingRun& run, const RunTables<TFormZuTyp4, Tie>& tables, int redrawBelow)
{
    Ticking = &run;
    run.BeginTick(PaintBoxUmwandlung.Canvas);
    run.Advance(4, 380);
    AtRow(*this, run, tables, TieDrawing<Tie>{[this](const Tie& t) { DrawTie(t); }});
    if (run.position < redrawBelow)
        run.DrawLine(run.position);
    if (run.position >= kEndY)
        Runs.End(run);
}

// A caption box over a run's picture, in the brush the run has set.
void TFormZuTyp4::CaptionBox(lk::Rect box, lk::Point at, const char* text)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Rectangle(box);
    c.TextOut(at.x, at.y, text);
}

// A caption box over the run's picture, then its next picture.
void TFormZuTyp4::Captioned(CoolingRun& run, lk::Rect box, lk::Point at, const char* text)
{
    CaptionBox(box, at, text);
    run.ShowPicture(Picture::Next);
}

// The melt on the way down: the run's explanation, its caption box and picture
// frame, and the melt picture.
void TFormZuTyp4::Melt(CoolingRun& run, std::span<const char* const> memo, lk::Rect caption, lk::Rect frame,
                       lk::Point at)
{
    run.pictures.BkColor = lk::clRed;
    MemoErlaeuterung.AddLines(memo);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Rectangle(caption);
    c.Rectangle(frame);
    c.TextOut(at.x, at.y, "Schmelze");
    run.ShowPicture(Picture::Next);
}

// The liquidus is reached: the first Alpha crystals. The tie line of this row
// stays, and the paths of melt (along the liquidus from meltX towards the
// peritectic melt) and solid (along the solidus towards the end of the
// peritectic line) start. L(2) meets the drawn liquidus at 294, two pixels
// left of its alloy line.
void TFormZuTyp4::LiquidusReached(int solidPathX, int tieX, int meltX, int y)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    TraceCurve(c, Typ4LeftLiquidusY, {meltX, y}, meltX, kMeltPointX);
    TraceCurve(c, Typ4AlphaSolidusY, {solidPathX, y}, solidPathX, kLineLeftX);
    lk::Line(c, tieX, y, meltX, y);
}

// ---------------------------------------------------------------- shared stages

// The peritectic line: the last tie line above it wiped, the line drawn.
void TFormZuTyp4::PeritecticLineReached()
{
    DrawTie(Last(kTiesAboveLine));
    lk::Line(PaintBoxHaupt.Canvas, kLineLeftX, kPeritecticY, kMeltPointX, kPeritecticY);
    Ticking->ShowPicture(Picture::Next);
}

// Below the peritectic line the solubility of Alpha and Beta shrinks along the solvus curves.
void TFormZuTyp4::SolvusCurves()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    TraceCurve(c, Typ4AlphaSolvusY, {66, kAxisY}, 66, kLineLeftX);
    TraceCurve(c, Typ4BetaSolvusY, {kPX, kPeritecticY}, kPX + 2, 320);
}

// Near the axis: the last tie line wiped, the bottom line between the solvus curves.
void TFormZuTyp4::BottomReached()
{
    DrawTie(Last(kTiesBelowLine));
    lk::Line(PaintBoxHaupt.Canvas, 66, 368, 320, 368);
    Ticking->ShowPicture(Picture::Next);
}

// ---------------------------------------------------------------- L(1)

void TFormZuTyp4::L1Melt() { Melt(L1, kMemoL1, {16, 397, 103, 415}, {18, 415, 103, 497}, {20, 397}); }
void TFormZuTyp4::L1LiquidusReached() { LiquidusReached(40, 40, L1.alloyX, 88); }

void TFormZuTyp4::L1TwoPhases()
{
    Captioned(L1, {0, kCaptionTop, 150, kCaptionBottom}, {10, 397}, "Alpha-MK+Schmelze");
}

void TFormZuTyp4::L1AlphaBeta()
{
    Captioned(L1, {0, kCaptionTop, 150, kCaptionBottom}, {10, 397}, "Alpha-MK + Beta-MK");
}

// ---------------------------------------------------------------- L(2)

void TFormZuTyp4::L2Melt() { Melt(L2, kMemoL2, {180, 397, 260, 415}, {178, 415, 263, 497}, {190, 397}); }
void TFormZuTyp4::L2LiquidusReached() { LiquidusReached(69, 69, 294, 132); }

void TFormZuTyp4::L2TwoPhases()
{
    Captioned(L2, {160, kCaptionTop, 310, kCaptionBottom}, {165, 397}, "Alpha-MK+Schm.");
}

void TFormZuTyp4::L2BetaSegregates()
{
    Captioned(L2, {160, kCaptionTop, 315, kCaptionBottom}, {160, 397}, "  Beta-MK + Alpha-Seg.");
}

// ---------------------------------------------------------------- L(3)

// L(3) frames its picture in white.
void TFormZuTyp4::L3Melt()
{
    PaintBoxHaupt.Canvas.Brush = {lk::clWhite};
    Melt(L3, kMemoL3, {340, 397, 410, 415}, {338, 415, 423, 497}, {343, 397});
}

void TFormZuTyp4::L3LiquidusReached() { LiquidusReached(93, 95, L3.alloyX, 164); }

void TFormZuTyp4::L3TwoPhases()
{
    PaintBoxHaupt.Canvas.Brush = {lk::clWhite};
    CaptionBox({340, kCaptionTop, 410, kCaptionBottom}, {340, 397}, "Alpha-MK");
    L3.ShowPicture(Picture::Next);
}

// Below the peritectic line L(3) is Beta and melt: the melt's path from the
// peritectic melt down the right liquidus and the solid's path from P down the
// Beta solidus, each to the row where the alloy leaves the field.
void TFormZuTyp4::L3BetaCurves()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    TraceCurve(c, Typ4RightLiquidusY, {403, 208}, kMeltPointX, 403);
    TraceCurve(c, Typ4BetaSolidusY, {L3.alloyX, 208}, 298, L3.alloyX);
}

void TFormZuTyp4::L3Beta()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clWhite};
    c.Rectangle(340, kCaptionTop, 410, kCaptionBottom);
    L3.ShowPicture(Picture::Next);
    c.TextOut(340, 397, " Beta-MK ");
}

// Solid: the last tie line from the Beta solid solution to the last melt stays.
void TFormZuTyp4::L3Solid()
{
    DrawTie(Last(kTiesBeta));
    lk::Line(PaintBoxHaupt.Canvas, L3.alloyX, 208, 403, 208);
    L3.ShowPicture(Picture::Next);
}

// ---------------------------------------------------------------- Alpha in Beta

void TFormZuTyp4::AinBClick()
{
    ImageListAinB.BkColor = lk::clNone;
    TimerAinB.SetEnabled(!TimerAinB.Enabled());
}

// One picture per tick in the inset box, under its title; the last one shown
// has a black background.
void TFormZuTyp4::TimerAinBTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clBlack};
    c.Font.Name = "MS Sans Serif";
    c.Font.Color = lk::clBlack;
    c.TextOut(370, 62, "ALPHA in BETA");
    ImageListAinB.Draw(c, kAinBSlot.x, kAinBSlot.y, Step.BildAinB);
    if (Step.BildAinB == kAinBLast - 1)
        ImageListAinB.BkColor = lk::clBlack;
    ++Step.BildAinB;
    if (Step.BildAinB > kAinBLast) {
        AinB.SetEnabled(false);
        TimerAinB.SetEnabled(false);
    }
}

} // namespace phases
