// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormGlueh.h"

#include <string>
#include <vector>

namespace phases {

namespace {

constexpr lk::Color clStressRelief = lk::hex(0x008000);

// ---------------------------------------------------------------- diagram

// The frame on the 740 x 540 box: 0 to 1600 °C (60 rows per 200 °C), 0 to
// 2.2 % C (39 columns per 0.2 %).
constexpr lk::Segment kFrame{230, 20, 660, 505};
constexpr int kGridRows[] = {445, 385, 325, 265, 205, 145, 85};
constexpr int kGridColumns[] = {269, 308, 347, 386, 425, 464, 503, 542, 581, 620};

constexpr lk::PlacedText kAxisLabels[] = {
    {210, 5, "Temperatur/°C"}, {197, 19, "1600"},  {197, 79, "1400"},  {197, 139, "1200"}, {197, 199, "1000"},
    {200, 259, " 800"},        {200, 319, " 600"}, {200, 379, " 400"}, {200, 439, " 200"}, {205, 494, "   0"},
    {225, 511, " 0"},          {264, 511, "0.2"},  {303, 511, "0.4"},  {342, 511, "0.6"},  {381, 511, "0.8"},
    {420, 511, "1.0"},         {459, 511, "1.2"},  {498, 511, "1.4"},  {537, 511, "1.6"},  {576, 511, "1.8"},
    {615, 511, "2.0"},         {649, 511, "2.2"},  {671, 511, "C in Gew.%"},
};

// The iron-carbon lines: E-S-G, the eutectic and eutectoid lines, the
// peritectic corner (E, I, N, H, B), the liquidus B to the right edge, the
// delta corner (B, A, H) and P-G.
constexpr lk::Point kESG[] = {{632, 161}, {386, 288}, {230, 232}};
constexpr lk::Point kEutectic[] = {{632, 161}, {659, 161}};
constexpr lk::Point kEutectoid[] = {{230, 288}, {659, 288}};
constexpr lk::Point kEINHB[] = {{632, 161}, {288, 57}, {230, 91}, {250, 57}, {328, 57}};
constexpr lk::Point kLiquidus[] = {{328, 57}, {659, 97}};
constexpr lk::Point kBAH[] = {{328, 57}, {230, 43}, {250, 57}};
constexpr lk::Point kPG[] = {{230, 355}, {234, 288}, {230, 232}};
constexpr std::span<const lk::Point> kLines[] = {kESG, kEutectic, kEutectoid, kEINHB, kLiquidus, kBAH, kPG};

constexpr lk::PlacedText kPointLabels[] = {
    {234, 31, "A"},       {324, 55, "B"},       {237, 52, "H"},       {288, 58, "I"},
    {234, 91, "N"},       {218, 217, "G"},      {390, 289, "S"},      {636, 145, "E"},
    {238, 274, "P"},      {628, 292, "723°C"},  {195, 229, " 911°C"}, {624, 163, "1147°C"},
    {195, 37, "1536°C"},  {195, 91, "1392°C"},  {324, 43, "1493°C"},
};
constexpr lk::PlacedText kCriticalLabels[] = {{240, 240, "A "}, {251, 250, "c3"}, {280, 267, "A "}, {291, 274, "c1"}};

// ---------------------------------------------------------------- the bands

// An animated band: its pen, where it starts, when its description is
// added, where it ends and its label. Each tick moves 4 columns on.
struct BandStyle {
    int width;
    lk::Color colour;
    bool solidBrush;
    lk::Point start;
    int describeAt; // the column whose tick adds the description
    int endAfter;   // the band ends in the tick that passes this column
    lk::PlacedText label;
    lk::Color labelColour;
    int block;      // the description's block in kBlocks
};
constexpr int kStepColumns = 4;
constexpr int kLabelHeight = 18;

constexpr BandStyle kBands[] = {
    {18, lk::clBlue, true, {240, 222}, 244, 610, {620, 260, " Normalglühen "}, lk::clBlue, 0},
    {58, lk::clRed, false, {260, 173}, 264, 600, {260, 166, " Diffusionsglühen (Homogenisieren)"}, lk::clWhite, 1},
    {34, clStressRelief, true, {250, 330}, 254, 620, {330, 320, " Spannungsfreiglühen "}, lk::clWhite, 3},
    {61, lk::hex(0x03D900), false, {264, 331}, 268, 620, {330, 344, " Rekristallisationsglühen "}, lk::clBlack, 4},
    {33, lk::hex(0xAEFF00), true, {244, 301}, 268, 620, {480, 283, " Weichglühen "}, lk::clBlack, 5},
};

// Coarse-grain annealing: a lens in the austenite field above G-S.
constexpr lk::Point kCoarseGrain[] = {{245, 206}, {330, 206}, {370, 214}, {375, 216}, {380, 219},
                                      {385, 225}, {387, 235}, {385, 241}, {380, 242}, {375, 241},
                                      {365, 238}, {355, 235}, {245, 205}};
constexpr lk::PlacedText kCoarseGrainLabel{390, 210, "Grobkornglühen"};

// ---------------------------------------------------------------- texts

constexpr const char* kBaseText[] = {
    " Die Grafik zeigt schematisch für Glüh-",
    " verfahren den Temperaturbereich, in",
    " dem die jeweilige Wärmebehandlung",
    " durchgeführt wird.",
    " ",
};

using Block = std::vector<const char*>;
const Block kBlocks[] = {
    {" -------------------------------------------", " Normalglühen:", " Angestrebt wird ein möglichst",
     " feinkörniges Gefüge mit Perlit, um eine", " gute Kombination von Festigkeit und",
     " Zähigkeit zu erreichen.", " "},
    {" -------------------------------------------", " Diffusionsglühen (Homogenisieren):",
     " Es dient dem Ausgleich örtlicher Kon-", " zentrationsunterschiede im Werkstoff.",
     " Ziel ist eine gleichmäßige Verteilung", " löslicher Bestandteile.", " "},
    {"--------------------------------------------", " Grobkornglühen:", " Glühen bei einer Temperatur im",
     " Austenitgebiet mit ausreichend langem", " Halten, um ein gröberes Korn zu",
     " erhalten. Es wird durchgeführt, um die", " Zerspanbarkeit untereutektoider Stähle",
     " zu verbessern.", " ", " "},
    {" ------------------------------------------", " Spannungsfreiglühen:",
     " Es baut Eigenspannungen ab.", " "},
    {" -------------------------------------------", " Rekristallisationsglühen:",
     " Durch vorangegangene Kaltumformung", " veränderte Eigenschaften werden rück-",
     " gängig gemacht; das Korn bildet sich", " ohne Phasenumwandlung neu.", " "},
    {" ------------------------------------------", " Weichglühen:", " Glühen bei einer Temperatur dicht",
     " unterhalb Ac1 (evtl. auch oberhalb Ac1)", " oder Pendeln um Ac1. Es wird durch-",
     " geführt, um die spanlose Formge-", " bung zu verbessern.", " "},
};
constexpr int kCoarseGrainBlock = 2;

} // namespace

TFormGlueh::TFormGlueh()
    : LessonWindow("TFormGlueh", Lesson("Schematische Darstellung der Temperaturführung verschiedenen "
                                        "Glühverfahren im Eisen-Kohlenstoff-Schaubild (EKS)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { Clear(); };
    PaintBoxHinterg.SetAlignClient(true);
    PaintBoxHinterg.OnPaint = [this] { PaintBoxHintergPaint(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetWordWrap(false);
    lk::Timer* const timers[] = {&TimerNormal, &TimerHomo, &TimerArm, &TimerRe, &TimerWeich};
    for (int b = 0; b < 5; ++b) {
        bandItems_[b]->OnClick = [this, b] { StartBand(b); };
        timers[b]->OnTimer = [this, b] { BandStep(b); };
    }
    Grobkorn.OnClick = [this] { GrobkornClick(); };
    LschenNeu1.OnClick = [this] {
        Repaint();
        Clear();
    };
}

// Layout only: a band being drawn goes on after a repaint.
void TFormGlueh::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds((Width() - 740 + 60) / 2, (Height() - 540 - 40) / 2, 740, 540);
    MemoErlaeuterung.SetBounds(0, 0, 250, ClientHeight() - 20);
}

// From yellow at the top to red 765 rows down, below the window's bottom.
void TFormGlueh::PaintBoxHintergPaint()
{
    lk::Canvas& c = PaintBoxHinterg.Canvas;
    for (int i = 0; i <= 255; ++i) {
        c.Pen = {lk::rgb(255, 255 - i, 0), 3};
        lk::Line(c, 0, 3 * i, PaintBoxHinterg.Width(), 3 * i);
    }
}

// The diagram without a background of its own; the memo goes back to its
// base text, so the descriptions added so far (and anything typed) go.
void TFormGlueh::PaintBoxHauptPaint()
{
    MemoErlaeuterung.SetFont({"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetScrollBars(lk::ssBoth);
    MemoErlaeuterung.SetLines(std::vector<std::string>(std::begin(kBaseText), std::end(kBaseText)));

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Style = lk::bsClear;
    c.Pen = {lk::clBlack, 1};
    c.Rectangle(kFrame.x1, kFrame.y1, kFrame.x2, kFrame.y2);
    c.Font.Height = 12;
    c.Pen.Style = lk::psDot;
    for (const int y : kGridRows)
        lk::Line(c, kFrame.x1, y, kFrame.x2, y);
    for (const int x : kGridColumns)
        lk::Line(c, x, kFrame.y1, x, kFrame.y2);

    c.Font.Color = lk::clBlack;
    lk::Texts(c, kAxisLabels);

    // The eutectoid composition, thin and blue; the phase boundaries.
    c.Pen = {lk::clBlue, 1};
    lk::Line(c, 386, 505, 386, 288);
    c.Pen = {clNearBlack, 2};
    for (std::span<const lk::Point> line : kLines)
        c.Polyline(line);

    c.Font.Color = clNearBlack;
    lk::Texts(c, kPointLabels);
    c.Font.Height = 12;
    c.Font.Color = lk::clBlue;
    lk::Texts(c, kCriticalLabels);
}

void TFormGlueh::StartBand(int band)
{
    const BandStyle& b = kBands[band];
    bandItems_[band]->SetEnabled(false);
    Runs.Start(band);
    Step.CurveX = b.start.x;
    Step.CurveY = static_cast<float>(b.start.y);
    PaintBoxHaupt.Canvas.MoveTo(b.start.x, b.start.y);
}

void TFormGlueh::BandStep(int band)
{
    const BandStyle& b = kBands[band];
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {b.colour, b.width};
    if (b.solidBrush)
        c.Brush.Style = lk::bsSolid;
    Step.CurveX += kStepColumns;
    if (Step.CurveX == b.describeAt)
        AppendBlock(b.block);
    DrawBand(band);
    if (Step.CurveX > b.endAfter)
        BandEnded(band);
}

// One tick's piece of a band, from the canvas's pen position.
void TFormGlueh::DrawBand(int band)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int x = Step.CurveX;
    auto lineTo = [&](int row) {
        Step.CurveY = static_cast<float>(row);
        c.LineTo(x, row);
    };
    switch (band) {
    case kNormal:
        // Parallel to G-S down to the eutectoid, then flat at 760 °C.
        if (x <= 390) {
            c.LineTo(kBands[kNormal].start.x, kBands[kNormal].start.y);
            lineTo(lk::Round(0.36 * x + 136));
        }
        if (390 < x && x < 610)
            lineTo(277);
        break;
    case kHomo:
        // Narrowing towards its end, 4 pixels a tick.
        if (x < 540)
            lineTo(173);
        if (540 < x && x < 600) {
            c.Pen.Width = 598 - x;
            lineTo(173);
        }
        break;
    case kArm:
        if (x < 620)
            lineTo(330);
        break;
    case kRe:
        if (x < 620) {
            c.MoveTo(264, 331);
            lineTo(330);
        }
        break;
    case kWeich:
        // A little higher beyond 0.92 % C.
        if (x < 410)
            lineTo(300);
        if (410 < x && x < 620)
            lineTo(292);
        if (x > 416) {
            c.Pen.Width = 34;
            c.LineTo(x, lk::Round(Step.CurveY));
        }
        break;
    }
}

void TFormGlueh::BandEnded(int band)
{
    const BandStyle& b = kBands[band];
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Height = kLabelHeight;
    c.Font.Color = b.labelColour;
    c.Brush.Style = lk::bsClear;
    c.TextOut(b.label.x, b.label.y, b.label.text);
    Runs.StopAll();
    if (band != kRe)
        return;
    // The recrystallisation band covers the stress-relief band: a
    // stress-relief band drawn before is drawn again on top.
    Step.CurveX = 12;
    if (!Arm.Enabled() && !Runs.Blocked(kArm)) {
        const BandStyle& arm = kBands[kArm];
        c.Pen = {arm.colour, arm.width};
        lk::Line(c, arm.start.x, arm.start.y, arm.endAfter, arm.start.y);
        c.Font.Color = arm.labelColour;
        c.Brush.Style = lk::bsClear;
        c.TextOut(arm.label.x, arm.label.y, arm.label.text);
    }
}

// Coarse-grain annealing is drawn at once.
void TFormGlueh::GrobkornClick()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clPurple};
    c.Pen = {lk::clPurple, 1};
    c.Polygon(kCoarseGrain);
    c.Font.Height = kLabelHeight;
    c.Font.Color = lk::clPurple;
    c.TextOut(kCoarseGrainLabel.x, kCoarseGrainLabel.y, kCoarseGrainLabel.text);
    AppendBlock(kCoarseGrainBlock);
    Grobkorn.SetEnabled(false);
}

void TFormGlueh::AppendBlock(int process)
{
    MemoErlaeuterung.AddLines(kBlocks[process]);
}

// "Löschen/Neu" and closing: every process available again, no band running.
void TFormGlueh::Clear()
{
    Runs.EnableAll();
    Grobkorn.SetEnabled(true);
}

} // namespace phases
