// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp1.h"

#include "../diagram.h"
#include "../lessonwindow.h"

#include "lessonkit/assets.h"

#include <iterator>
#include <string>
#include <vector>

namespace phases {

namespace {

constexpr lk::Color clFrame = kPaleYellow;          // around the diagram, and the memo
constexpr lk::Color clStrip = lk::hex(0xFF5E00);    // lever strip
constexpr lk::Color clRightArm = lk::hex(0xFF8000); // brush before the lever figure's last texts

constexpr int kBoxSize = 500;
constexpr int kStartY = TFormZuTyp1::kStartY;
constexpr int kAxisY = 370;       // concentration axis: bottom of the diagram
constexpr int kTemperatureX = 20; // temperature axis
constexpr int kFinishedY = 367;   // from here on the run is over
constexpr int kPictureX = 370, kPictureY = 260;

// The tie lines through the two-phase field, three pixels of temperature apart.
// From the first step on the alloy lies between the two ends, so the lever rule
// gives 7 % solid at the top and 95 % at the bottom.
constexpr TFormZuTyp1::LeverStep kLeverSteps[] = {
    {95, 106, 205, 106, 106},  {98, 112, 212, 112, 112},  {101, 117, 221, 117, 117},
    {104, 122, 230, 122, 122}, {107, 127, 239, 127, 127}, {110, 133, 247, 132, 132},
    {113, 138, 253, 138, 138}, {116, 143, 259, 144, 144}, {119, 150, 266, 150, 150},
    {122, 157, 273, 156, 156}, {125, 163, 280, 162, 162}, {128, 169, 287, 168, 168},
    {131, 175, 294, 174, 175}, {134, 181, 300, 180, 181}, {137, 187, 306, 186, 186},
    {140, 193, 313, 192, 192},
};
constexpr int kLeverStepCount = static_cast<int>(std::size(kLeverSteps));
// Where the cooling line meets the boundaries and the solid field below.
constexpr int kMeltCaptionY = 29; // the picture frame opens with the melt
constexpr int kMarkerY = 74;      // triangle above the liquidus crossing
constexpr int kLiquidusY = 92;    // point 1: the first crystals
constexpr int kSolidusY = 143;    // point 2: the last melt solidifies
constexpr int kSolidY = 371;      // the last row: deep in the solid field

// The first crystals (on the solidus, 1*) and the melt they come from (the alloy at point 1).
constexpr int kFirstSolidX = 100;
// The solidified alloy at point 2 and the last drop of melt, on the liquidus.
constexpr int kLastMeltX = 319;
constexpr int kLastMeltPathX = 317;

// Names of the fields and lines, axis titles and the concentration scale.
constexpr lk::PlacedText kDiagramLabels[] = {
    {300, 75, "Schmelze"},
    {321, 175, "Schmelze"},
    {370, 150, "Liquiduslinie"},
    {24, 78, "Soliduslinie"},
    {5, 3, "Temperatur/T"},
    {210, 425, "Konzentration/C"},
    {20, 390, "A"},
    {475, 390, "B"},
    {5, 410, "  0 %B"},
    {97, 410, " 20"},
    {189, 410, " 40"},
    {281, 410, " 60"},
    {373, 410, " 80"},
    {450, 410, "100 %B"},
    {347, 190, "+ ALPHA-MK"},
    {28, 250, "ALPHA- MK"},
};

// Point 1: temperature T1, the point on the liquidus and its partner on the
// solidus, and what the two verticals show below the axis.
constexpr lk::PlacedText kLiquidusLabels[] = {
    {3, 92, "T"},
    {8, 100, " 1"},
    {203, 72, "1"},
    {102, 72, "1*"},
    {105, 375, "C-Änderung MK"},
    {208, 375, "C-Änderung Schmelze"},
    {150, 393, "im Zweiphasengebiet"},
};

// Point 2: temperature T2 and the point on the alloy line.
constexpr lk::PlacedText kSolidusLabels[] = {
    {3, 140, "T"},
    {8, 148, " 2"},
    {200, 123, " 2"},
};

// The lever strip: mass of solid / mass of melt = X / Y, and the labels of the two fields.
constexpr lk::PlacedText kStripLabels[] = {
    {20, 450, "Masse MK"},
    {20, 470, "Masse Schm."},
    {100, 457, "="},
    {120, 450, "X"},
    {120, 470, "Y"},
    {182, 463, "m MK /%"},
    {335, 463, "m Schm./%"},
};

// The explanation beside the diagram.
const std::vector<std::string> kExplanation = {
    " In diesem Zustandsschaubild bilden die",
    " beiden Komponenten A und B eine",
    " lückenlose Mischkristallreihe.",
    " --------------------------------------------",
    " Legierung mit A = 60 % und B = 40 %:",
    " --------------------------------------------",
    " Beim Abkühlen der Schmelze beginnt die",
    " Kristallisation von Alpha-MK, sobald die",
    " Liquiduslinie (Phasengrenze) erreicht",
    " wird (Punkt 1).",
    " Die Zusammensetzung der ersten Alpha-MK",
    " ergibt sich aus dem Schnittpunkt der",
    " Waagerechten mit der Soliduslinie (1*).",
    " Bei weiterer, langsamer Abkühlung folgt",
    " die Zusammensetzung der Mischkristalle",
    " dem Schnittpunkt der Waagerechten mit",
    " der Soliduslinie; Diffusion gleicht sie",
    " dabei im ganzen Kristall aus.",
    " Da die entstehenden Mischkristalle stets",
    " weniger B enthalten als die ursprüngliche",
    " Schmelze, reichert sich die Restschmelze",
    " mit B an: Ihr B-Gehalt steigt entlang",
    " dem Schnittpunkt der Waagerechten mit",
    " der Liquiduslinie.",
    " Bei Erreichen der Temperatur T2 (Punkt 2)",
    " ist die Schmelze vollständig erstarrt.",
    " Die homogenen Alpha-MK haben nun die",
    " Zusammensetzung der Ausgangslegierung",
    " (A = 60 %, B = 40 %).",
};

// (x² / 2000) rounded to the nearest integer; no square falls on a half.
int SquareOver2000(int x) { return (x * x + 1000) / 2000; }

} // namespace

int LiquidusY(int x) { return 27 + SquareOver2000(x + 161); }
int SolidusY(int x) { return 250 - SquareOver2000(x - 660); }

int SolidShare(int solidusX, int liquidusX, int alloyX) { return (liquidusX - alloyX) * 100 / (liquidusX - solidusX); }

std::span<const TFormZuTyp1::LeverStep> TFormZuTyp1::LeverSteps() { return kLeverSteps; }

// The events of the run, row by row; every lever step shows the next crystal picture.
struct TFormZuTyp1::Tables {
    using F = TFormZuTyp1;

    static constexpr Event<F> kEvents[] = {
        {kMeltCaptionY, &F::MeltEntered},
        {kMarkerY, &F::MarkerAboveLiquidus},
        {kLiquidusY, &F::LiquidusReached},
        {kSolidusY, &F::SolidusReached},
        {kSolidY, &F::Solidified},
    };
    static constexpr TieSeries<LeverStep> kSeries[] = {{kLeverSteps, Picture::Next}};
    static constexpr RunTables<F, LeverStep> kRun{kEvents, kSeries, {}};
};

TFormZuTyp1::TFormZuTyp1()
    : LessonWindow("TFormZuTyp1",
                   Lesson("Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und festen Zustand (schematisch) ")),
      Alloy{TimerHaupt, StartStopp1, Step.PositionY, Step.BildIndex, ImageListMkBildung, PaintBoxHaupt.Canvas,
            {kPictureX, kPictureY}, kAlloyX, kStartY}
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxHebel.OnPaint = [this] { PaintBoxHebelPaint(); };
    PaintBoxHand.OnClick = [this] { PaintBoxHandClick(); };
    StartStopp1.OnClick = [this] { StartStopp1Click(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerHaupt.OnTimer = [this] { TimerHauptTimer(); };
}

void TFormZuTyp1::FormCreate()
{
    lk::LoadImageList(ImageListMkBildung, "phases", "TFormZuTyp1.ImageListMkBildung", 19);
    ImageListMkBildung.BkColor = lk::clRed;

    // Pens that hold until a step changes them.
    PaintBoxHaupt.Canvas.Pen = {lk::clBlack, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Pen = {lk::clBlue, 2, lk::psSolid, lk::pmCopy};
    PaintBoxHilfslinien.Canvas.Pen = {lk::clRed, 1, lk::psSolid, lk::pmCopy};

    PaintBoxHand.Cursor = lk::crHandPoint;

    EditMk.SetReadOnly(true);
    EditMk.SetTabStop(false);
    SetActiveControl(&EditMk);

    MemoErlaeuterung.SetColor(clFrame);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.Clear();
    MemoErlaeuterung.AddLines(kExplanation);
}

// Every repaint ends the run and lays the window out: the explanation on the
// left, the five boxes stacked on one rectangle right of it, the fraction
// fields on the lever strip.
void TFormZuTyp1::FormPaint()
{
    SetAutoScroll(false);
    TimerHaupt.SetEnabled(false);
    Step = {};
    EditMk.SetText("");
    EditSch.SetText("");

    const int left = lk::div(Width() - kBoxSize + 240, 2);
    const int top = lk::div(Height() - kBoxSize - 80, 2);
    for (lk::PaintBox* box : {&PaintBoxHaupt, &PaintBoxHilfslinien, &PaintBoxUmwandlung, &PaintBoxHebel})
        box->SetBounds(left, top, kBoxSize, kBoxSize);
    PaintBoxHand.SetBounds(270, kBoxSize + 30 - 90, 500, 100);
    EditMk.SetBounds(PaintBoxHebel.Left() + 250, PaintBoxHebel.Top() + 455, 50, 25);
    EditSch.SetBounds(PaintBoxHebel.Left() + 400, PaintBoxHebel.Top() + 455, 50, 25);
    MemoErlaeuterung.SetBounds(2, 0, 263, ClientHeight() - StatusBarHilfe.Height());
}

void TFormZuTyp1::FormClose()
{
    TimerHaupt.SetEnabled(false);
    Step = {};
    EditMk.SetText("");
    EditSch.SetText("");
}

// The diagram: frame, temperature background from hot (yellow) to cold (dark
// red), labels, and the lens between solidus and liquidus.
void TFormZuTyp1::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = 12;

    c.Pen = {lk::clWhite, 3};
    c.Brush = {clFrame};
    c.Rectangle(0, 0, kBoxSize, kBoxSize);

    c.Pen.Width = 1;
    c.Brush.Color = lk::clWhite;
    c.Rectangle(20, 20, 480, kAxisY);

    DrawTemperatureBackground(c);

    c.Pen.Width = 2;
    c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kDiagramLabels);

    // Both curves start at the melting point of A.
    c.Pen = {lk::clSilver, 2};
    c.MoveTo(20, 48);
    for (int x = 20; x <= 480; ++x)
        c.LineTo(x, SolidusY(x));
    c.MoveTo(20, 48);
    for (int x = 20; x <= 480; ++x)
        c.LineTo(x, LiquidusY(x));
}

// The lever rule in words along the bottom of the diagram, with the labels of
// the two fraction fields. The box keeps the window's font and its pen width.
void TFormZuTyp1::PaintBoxHebelPaint()
{
    lk::Canvas& c = PaintBoxHebel.Canvas;
    c.Brush.Color = clStrip;
    c.Pen.Color = lk::clWhite;
    c.Font.Color = lk::clWhite;
    c.Rectangle(0, 445, kBoxSize, kBoxSize);
    lk::Texts(c, std::span(kStripLabels).first(3));
    lk::Line(c, 15, 467, 90, 467);
    lk::Texts(c, std::span(kStripLabels).subspan(3, 2));
    lk::Line(c, 115, 467, 145, 467);
    lk::Texts(c, std::span(kStripLabels).subspan(5));
}

// The lever at the step where the tie line runs from 122 to 230: the alloy line
// is the fulcrum, the solid hangs on the left end, the melt on the right; arm X
// (towards the melt) belongs to the solid, arm Y to the melt. The triangles take
// whatever brush the strip canvas has.
void TFormZuTyp1::PaintBoxHandClick()
{
    lk::Canvas& c = PaintBoxHebel.Canvas;
    c.Pen = {lk::clBlack, 2};
    c.Font.Color = lk::clBlack;
    lk::Line(c, kAlloyX, kStartY, kAlloyX, kAxisY);
    lk::Line(c, 122, 104, 230, 104);
    lk::Line(c, 122, 104, 122, 120);
    lk::Line(c, 230, 104, 230, 120);
    lk::ArrowHead(c, {122, 120}, lk::Towards::Down, 10, 3);
    lk::ArrowHead(c, {230, 120}, lk::Towards::Down, 10, 3);
    c.Brush.Color = lk::clMaroon;
    c.TextOut(110, 126, " m(MK) ");
    c.TextOut(207, 107, "X");
    c.Brush.Color = clRightArm;
    c.TextOut(215, 126, "m(Schm.)");
    c.TextOut(167, 107, "Y");
}

// Pause and resume. After the end the first choice clears the drawing (the
// repaint also stops the timer again) and the next one starts a new run.
void TFormZuTyp1::StartStopp1Click()
{
    TimerHaupt.SetEnabled(!TimerHaupt.Enabled());
    if (Step.PositionY >= kFinishedY) {
        Repaint();
        Step = {};
    }
}

void TFormZuTyp1::LschenNeu1Click()
{
    TimerHaupt.SetEnabled(false);
    Repaint();
    Step = {};
    EditMk.SetText("");
    EditSch.SetText("");
}

void TFormZuTyp1::ShowFractions()
{
    EditMk.SetText(std::to_string(Step.AnteilMk));
    EditSch.SetText(std::to_string(100 - Step.AnteilMk));
}

// Tie line and auxiliary lines of a lever step; drawn twice they vanish again.
void TFormZuTyp1::DrawMovingLines(const LeverStep& s)
{
    lk::Line(PaintBoxUmwandlung.Canvas, s.solidusX, s.y, s.liquidusX, s.y);
    lk::Canvas& h = PaintBoxHilfslinien.Canvas;
    lk::Line(h, s.verticalX, s.y, s.verticalX, kAxisY);
    lk::Line(h, s.liquidusX, s.y, s.liquidusX, kAxisY);
    lk::Line(h, s.horizontalX, s.y, kTemperatureX, s.y);
}

// The paths of the two compositions since point 1: the solid solution down the
// solidus, the remaining melt down the liquidus.
void TFormZuTyp1::DrawPaths(int solidusX, int liquidusX)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.MoveTo(kFirstSolidX, kLiquidusY);
    for (int x = kFirstSolidX; x <= solidusX; ++x)
        c.LineTo(x, SolidusY(x));
    c.MoveTo(kAlloyX, kLiquidusY);
    for (int x = kAlloyX; x <= liquidusX; ++x)
        c.LineTo(x, LiquidusY(x));
}

// The caption strip under the crystal picture.
void TFormZuTyp1::DrawCaptionStrip(const char* caption)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clYellow};
    c.Rectangle(343, 363, 500, 390);
    c.TextOut(347, 365, caption);
}

// Still all melt: the picture frame opens with the melt picture.
void TFormZuTyp1::MeltEntered()
{
    EditMk.SetText("0");
    EditSch.SetText("100");
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clYellow};
    c.Rectangle(343, 240, 500, 390);
    c.Rectangle(343, 363, 500, 390);
    Alloy.ShowPicture(0);
    c.TextOut(380, 365, "SCHMELZE");
}

// Point 1: the first crystals form. Their composition 1* lies on the solidus,
// far left of the alloy; the tie line and the auxiliary lines of this point stay.
void TFormZuTyp1::LiquidusReached()
{
    Step.SolidusX = kFirstSolidX;
    Step.LiquidusX = kAlloyX;
    Step.AnteilMk = SolidShare(Step.SolidusX, Step.LiquidusX, kAlloyX);
    ShowFractions();
    Alloy.ShowPicture(1);

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Line(c, kFirstSolidX, kLiquidusY, kAlloyX, kLiquidusY);
    // The verticals start just below the tie line, the horizontal at its left end.
    lk::Canvas& h = PaintBoxHilfslinien.Canvas;
    lk::Line(h, kFirstSolidX, kLiquidusY + 2, kFirstSolidX, kAxisY);
    lk::Line(h, kAlloyX, kLiquidusY + 2, kAlloyX, kAxisY);
    lk::Line(h, kFirstSolidX, kLiquidusY, kTemperatureX, kLiquidusY);

    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kLiquidusLabels);
    DrawCaptionStrip("SCHMELZE + ALPHA-MK");
}

// The end of a step through the two-phase field (the engine has wiped the
// previous tie line, shown the next crystal picture, drawn the alloy line again
// and the new tie line): the fractions by the lever rule, and the paths of both
// compositions extended.
void TFormZuTyp1::LeverStepDone(const LeverStep& s)
{
    Step.SolidusX = s.solidusX;
    Step.LiquidusX = s.liquidusX;
    Step.AnteilMk = SolidShare(Step.SolidusX, Step.LiquidusX, kAlloyX);
    ShowFractions();
    DrawPaths(s.solidusX, s.liquidusX);
}

// Point 2: the last melt has solidified; the crystals have the alloy's
// composition. Tie line and auxiliary lines of this point stay.
void TFormZuTyp1::SolidusReached()
{
    Step.AnteilMk = 100;
    ShowFractions();
    DrawMovingLines(kLeverSteps[kLeverStepCount - 1]);

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    DrawCaptionStrip("  homogener   ALPHA-MK");
    Alloy.DrawLine(Step.PositionY);
    lk::Line(c, kAlloyX + 2, kSolidusY, kLastMeltX, kSolidusY);
    lk::Canvas& h = PaintBoxHilfslinien.Canvas;
    lk::Line(h, kAlloyX, kSolidusY, kAlloyX, kAxisY);
    lk::Line(h, kLastMeltX, kSolidusY, kLastMeltX, kAxisY);
    lk::Line(h, kAlloyX, kSolidusY, kTemperatureX, kSolidusY);
    Alloy.ShowPicture(18);
    DrawPaths(kAlloyX, kLastMeltPathX);

    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kSolidusLabels);
    // Arrowheads down both curves: the way the two compositions went.
    c.Brush = {lk::clRed};
    c.Polygon({{149, 120}, {137, 118}, {141, 112}});
    c.Polygon({{269, 120}, {257, 118}, {261, 112}});
}

// Deep in the solid field: a last marker on the alloy line, and the run is over.
void TFormZuTyp1::Solidified()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clRed};
    lk::ArrowHead(c, {kAlloyX, 222}, lk::Towards::Down, 8, 3);
    TimerHaupt.SetEnabled(false);
}

// A red triangle on the alloy line just above the liquidus.
void TFormZuTyp1::MarkerAboveLiquidus()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clRed};
    lk::ArrowHead(c, {kAlloyX, 72}, lk::Towards::Down, 8, 3);
}

// One step of the cooling: the line descends 3 pixels a step down to the
// solidus and beyond, then 6 pixels a step through the solid field.
void TFormZuTyp1::TimerHauptTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Canvas& tie = PaintBoxUmwandlung.Canvas;
    lk::Canvas& aux = PaintBoxHilfslinien.Canvas;
    c.Pen.Width = 3;
    tie.Pen.Width = 3;
    aux.Pen.Width = 3;
    c.Font.Name = "MS Sans Serif";
    c.Brush.Color = lk::clYellow;
    c.Font.Color = lk::clBlack;
    c.Pen.Color = lk::clBlue;
    c.TextOut(205, 20, "Legierung mit 40% B und 60% A");
    tie.Pen.Mode = lk::pmNotXor;
    aux.Pen.Mode = lk::pmNotXor;

    Alloy.Advance(3, 160);
    if (Step.PositionY > 159) {
        Step.PositionY += 6;
        Alloy.DrawLine(Step.PositionY);
    }
    AtRow(*this, Alloy, Tables::kRun,
          TieDrawing<LeverStep>{[this](const LeverStep& s) { DrawMovingLines(s); },
                                [this](const LeverStep&) { Alloy.DrawLine(Step.PositionY); },
                                [this](const LeverStep& s) { LeverStepDone(s); }});
}

} // namespace phases
