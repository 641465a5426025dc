// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauerWoehler.h"

#include "woehlerdiagram.h"

#include <cmath>
#include <numbers>
#include <span>

namespace mechanical {

namespace {

constexpr lk::Color clBackground = lk::hex(0xE0E0E0);
constexpr lk::Color clSoft = lk::clRed;
constexpr lk::Color clPeened = lk::clBlue;

// The Wöhler diagram is laid out in units of u (cycles, 100 per decade from
// 10^2 at u = 50) and v (stress amplitude, 0.4 N/mm² per unit, 200 N/mm² at
// v = 100), shrunk into its box by these factors.
constexpr lk::Scaling kDiagram{0.67, 0.85};

// A series: the amplitude item's wave amplitude in pixels (half the stress
// amplitude), the level of its results in the diagram and the left edges of
// its six dots (the specimens' cycles to failure).
struct Series {
    bool peened;
    int amplitude;
    int level;
    int dots[6];
};
constexpr Series kSeriesData[TFormDauerWoehler::kSeries] = {
    {false, 90, 150, {331, 338, 343, 348, 356, 362}},
    {false, 80, 200, {350, 366, 374, 384, 394, 400}},
    {false, 70, 250, {413, 422, 433, 436, 442, 450}},
    {false, 65, 275, {456, 462, 466, 471, 501, 521}},
    {false, 60, 300, {528, 553, 616, 646, 648, 650}},
    {true, 100, 100, {351, 356, 361, 366, 374, 381}},
    {true, 92, 135, {361, 377, 382, 390, 399, 408}},
    {true, 85, 175, {396, 406, 413, 426, 430, 434}},
    {true, 80, 200, {412, 432, 438, 444, 451, 456}},
    {true, 75, 225, {556, 565, 577, 587, 647, 651}},
};

// A line of equal failure probability through the five results of a
// condition: its dots (left edges, from the lowest amplitude up), the
// polyline through them and its label.
struct ProbabilityLine {
    bool peened;
    int dots[5];
    lk::Point points[5];
    lk::PlacedText label;
};
constexpr int kSoftLevels[] = {300, 275, 250, 200, 150};
constexpr int kPeenedLevels[] = {225, 200, 175, 135, 100};
constexpr ProbabilityLine kLineData[TFormDauerWoehler::kLines] = {
    {false, {526, 440, 409, 360, 326}, {{530, 300}, {444, 275}, {411, 250}, {364, 200}, {330, 150}}, {470, 310, " P = 10% "}},
    {false, {596, 470, 428, 373, 342}, {{600, 300}, {474, 275}, {432, 250}, {377, 200}, {346, 150}}, {570, 310, " P = 50% "}},
    {false, {666, 506, 448, 393, 357}, {{670, 300}, {510, 275}, {452, 250}, {397, 200}, {361, 150}}, {680, 310, " P = 90% "}},
    {true, {528, 414, 397, 366, 347}, {{532, 225}, {418, 200}, {401, 175}, {370, 135}, {351, 100}}, {470, 230, " P = 10% "}},
    {true, {589, 432, 412, 385, 362}, {{593, 225}, {436, 200}, {416, 175}, {389, 135}, {366, 100}}, {590, 230, " P = 50% "}},
    {true, {646, 466, 434, 401, 380}, {{650, 225}, {470, 200}, {438, 175}, {405, 135}, {384, 100}}, {670, 230, " P = 90% "}},
};
constexpr lk::PlacedText kSoftName{90, 250, " AlMg4,5Mn weichgeglüht "};
constexpr lk::PlacedText kPeenedName{440, 100, " AlMg4,5Mn kugelgestrahlt "};

// The stress-time plot: 0.5 pixel per N/mm² about the time axis at y = 250.
constexpr int kZeroY = 250;
constexpr int kDegreesPerStep = 15;
constexpr int kFirstStep = 72;
constexpr int kLastStep = 218;
// From this step on the series' results are entered in the diagram.
constexpr int kResultStep = 210;

constexpr lk::Segment kPlotGrid[] = {
    {30, 100, 220, 100}, {30, 150, 220, 150}, {30, 200, 220, 200}, {30, 300, 220, 300}, {30, 350, 220, 350},
    {30, 400, 220, 400}, {80, 50, 80, 450},   {130, 50, 130, 450}, {180, 50, 180, 450},
};
constexpr lk::PlacedText kPlotLabels[] = {
    {14, 29, " + Spannungsamplitude in N/qmm"}, {14, 455, " - Spannungsamplitude in N/qmm "},
    {3, 50, "400"}, {3, 440, "-400"}, {3, 140, "200"}, {3, 340, "-200"}, {190, 230, "Zeit"}, {10, 240, " 0 "},
};

constexpr lk::PlacedText kDiagramLabels[] = {
    {14, 15, " + Spannungsamplitude in N/qmm"}, {320, 485, " Bruchzyklenzahl N "},
    {12, 440, " 60"}, {12, 390, " 80"}, {12, 340, "100"}, {12, 290, "120"}, {12, 240, "140"},
    {12, 190, "160"}, {12, 140, "180"}, {12, 90, "200"}, {12, 40, "220"},
};
constexpr const char* kExponents[] = {"2", "3", "4", "5", "6", "7", "8", "9"};

// A result dot of 8 x 8 units with its left edge at u, centred on level v.
void Dot(lk::Canvas& c, int u, int v)
{
    c.Ellipse(kDiagram.sx(u), kDiagram.sy(v - 4), kDiagram.sx(u + 8), kDiagram.sy(v + 4));
}

void DrawSeries(lk::Canvas& c, const Series& s)
{
    c.Brush = {s.peened ? clPeened : clSoft};
    for (int u : s.dots)
        Dot(c, u, s.level);
}

} // namespace

TFormDauerWoehler::TFormDauerWoehler()
    : LessonWindow("TFormDauerWoehler",
                   Lesson("Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn")),
      seriesItems_{&WeichSp180, &WeichSp160, &WeichSp140, &WeichSp130, &WeichSp120,
                   &KugelSp200, &KugelSp185, &KugelSp170, &KugelSp160, &KugelSp150},
      lineItems_{&WahrscheinW0, &WahrscheinW50, &WahrscheinW100, &WahrscheinK0, &WahrscheinK50, &WahrscheinK100}
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxWoehler.OnPaint = [this] { PaintBoxWoehlerPaint(); };
    for (int i = 0; i < kSeries; ++i)
        seriesItems_[i]->OnClick = [this, i] { StartSeries(i); };
    for (int i = 0; i < kLines; ++i)
        lineItems_[i]->OnClick = [this, i] { ShowLine(i); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    TimerSchwing.OnTimer = [this] { TimerSchwingTimer(); };
    Wahrscheinlichkeiten.SetEnabled(false);
}

void TFormDauerWoehler::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(lk::div(Width() - 788, 2), lk::div(Height() - 510 - 20, 2), 788, 510);
    PaintBoxWoehler.SetBounds(lk::div(Width() - 788 + 500, 2), lk::div(Height() - 510 + 80, 2), 530, 440);
}

void TFormDauerWoehler::FormClose() { Reset(); }

void TFormDauerWoehler::NeuZeichnen1Click()
{
    Reset();
    Repaint();
}

// Nothing recorded: every series and line can be chosen again, the
// probability menu waits for ten new series.
void TFormDauerWoehler::Reset()
{
    Wahrscheinlichkeiten.SetEnabled(false);
    Step = {};
    SpannampWeich.SetEnabled(true);
    SpannampKugel.SetEnabled(true);
    for (lk::MenuItem* item : seriesItems_)
        item->SetEnabled(true);
    for (lk::MenuItem* item : lineItems_)
        item->SetEnabled(true);
    TimerSchwing.SetEnabled(false);
}

// A fresh wave plot and the diagram with what has been recorded; each
// amplitude can be run once.
void TFormDauerWoehler::StartSeries(int series)
{
    Repaint();
    Step.CycleStep = kFirstStep;
    Step.WaveValue = 0.0f;
    const Series& s = kSeriesData[series];
    (s.peened ? Step.AmplitudePeened : Step.AmplitudeSoft) = s.amplitude;
    seriesItems_[series]->SetEnabled(false);
    SpannampWeich.SetEnabled(false);
    SpannampKugel.SetEnabled(false);
    TimerSchwing.SetEnabled(true);
}

void TFormDauerWoehler::ShowLine(int line)
{
    Step.LineShown[line] = true;
    lineItems_[line]->SetEnabled(false);
    Repaint();
}

void TFormDauerWoehler::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clGray, 1};
    c.Brush = {clBackground};
    c.Rectangle(0, 0, 788, 510);

    c.Brush.Color = lk::clWhite;
    c.Pen.Width = 3;
    c.Rectangle(30, 50, 220, 450);
    c.Pen.Width = 1;
    lk::Lines(c, kPlotGrid);

    c.Font.Height = 18;
    c.TextOut(1, 3, " Aufnahme einer Wöhlerlinie: Weichgeglühte und kugelgestrahlte Aluminiumprobe"
                    "                   ");
    c.Font.Height = 12;
    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kPlotLabels);

    c.Pen.Width = 3;
    c.Rectangle(0, 0, 788, 27);
    lk::Line(c, 30, 50, 30, 450);
    lk::Line(c, 30, kZeroY, 220, kZeroY);
    c.Polygon({{197, 247}, {197, 253}, {215, 250}});
}

// The semi-logarithmic Wöhler diagram with the results and lines obtained so far.
void TFormDauerWoehler::PaintBoxWoehlerPaint()
{
    lk::Canvas& c = PaintBoxWoehler.Canvas;
    c.Pen = {lk::clBlack, 1};
    c.Brush = {lk::clWhite};
    c.Font.Height = 14;
    c.Rectangle(0, 0, 530, 440);
    c.Rectangle(kDiagram.sx(50), kDiagram.sy(50), kDiagram.sx(755), kDiagram.sy(450));

    c.Brush.Style = lk::bsClear;
    c.Font.Color = LabelColour;
    lk::Texts(c, kDiagramLabels, kDiagram);
    for (int k = 0; k <= 7; ++k) {
        c.TextOut(kDiagram.sx(35 + 100 * k), kDiagram.sy(460), "  10 ");
        c.TextOut(kDiagram.sx(70 + 100 * k), kDiagram.sy(455), kExponents[k]);
    }

    c.Pen.Color = lk::clSilver;
    for (int d = 0; d <= 600; d += 100)
        for (int o : kDecadeOffsets)
            lk::Line(c, kDiagram.sx(d + o), kDiagram.sy(50), kDiagram.sx(d + o), kDiagram.sy(450));
    for (int v = 100; v <= 400; v += 50)
        lk::Line(c, kDiagram.sx(50), kDiagram.sy(v), kDiagram.sx(750), kDiagram.sy(v));

    for (int i = 0; i < kSeries; ++i)
        if (Step.SeriesDone[i])
            DrawSeries(c, kSeriesData[i]);

    for (int i = 0; i < kLines; ++i) {
        if (!Step.LineShown[i])
            continue;
        const ProbabilityLine& line = kLineData[i];
        const lk::Color colour = line.peened ? clPeened : clSoft;
        const int* levels = line.peened ? kPeenedLevels : kSoftLevels;
        c.Pen = {colour, 2};
        c.Brush = {colour};
        for (int k = 0; k < 5; ++k)
            Dot(c, line.dots[k], levels[k]);
        c.Polyline(lk::Scaled(line.points, kDiagram));
        c.Brush.Style = lk::bsClear;
        c.Font.Color = colour;
        c.Font.Height = 12;
        c.TextOut(kDiagram.sx(line.label.x), kDiagram.sy(line.label.y), line.label.text);
        const lk::PlacedText& name = line.peened ? kPeenedName : kSoftName;
        c.Font.Height = 20;
        c.TextOut(kDiagram.sx(name.x), kDiagram.sy(name.y), name.text);
        LabelColour = colour;
    }
}

// One wave segment of the running series; from step 210 on, its results are
// entered in the diagram, and at step 218 the series is over.
void TFormDauerWoehler::TimerSchwingTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Style = lk::bsSolid;
    auto wave = [&](int& amplitude, lk::Color colour) {
        if (amplitude <= 0)
            return;
        if (Step.CycleStep < kLastStep) {
            c.Pen = {colour, 3};
            c.MoveTo(Step.CycleStep - 40, lk::Round(kZeroY + Step.WaveValue));
            Step.WaveValue = static_cast<float>(
                -amplitude * std::sin(kDegreesPerStep * Step.CycleStep * std::numbers::pi / 180));
            Step.CycleStep += 2;
            c.LineTo(Step.CycleStep - 40, lk::Round(kZeroY + Step.WaveValue));
        }
        if (Step.CycleStep >= kLastStep) {
            amplitude = 0;
            SpannampWeich.SetEnabled(true);
            SpannampKugel.SetEnabled(true);
            TimerSchwing.SetEnabled(false);
        }
    };
    wave(Step.AmplitudeSoft, clSoft);
    wave(Step.AmplitudePeened, clPeened);

    // Each series is matched against the amplitude of its own condition only:
    // both conditions have a series at 160 N/mm².
    if (Step.CycleStep >= kResultStep) {
        lk::Canvas& d = PaintBoxWoehler.Canvas;
        for (int i = 0; i < kSeries; ++i) {
            const Series& s = kSeriesData[i];
            const int running = s.peened ? Step.AmplitudePeened : Step.AmplitudeSoft;
            if (running == s.amplitude) {
                DrawSeries(d, s);
                Step.SeriesDone[i] = true;
            }
        }
    }
    bool all = true;
    for (bool done : Step.SeriesDone)
        all = all && done;
    if (all)
        Wahrscheinlichkeiten.SetEnabled(true);
}

} // namespace mechanical
