// SPDX-License-Identifier: GPL-3.0-or-later
#include "ztacon.h"

#include "diagram.h"
#include "heatingrate.h"

#include "lessonkit/assets.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace phases::ztacon {

namespace {

constexpr lk::Color clCurve = lk::hex(0x008000);      // heating curves
constexpr lk::Color clHomogeneity = lk::hex(0x808080); // limit of homogeneous austenite

// Temperature axis left of a frame: the title above the frame, then the
// values every 200 °C from 1200 °C down, x relative to the frame's left edge.
struct AxisText {
    int dx;
    int y;
    const char* text;
    lk::Color colour;
};
constexpr AxisText kTemperatureAxis[] = {
    {-5, 3, "Temperatur/°C", lk::clBlack}, {-33, 14, "1200", lk::clBlack},   {-30, 90, "1000", lk::clBlack},
    {-30, 166, " 800", lk::clBlack},       {-30, 242, " 600", lk::clYellow}, {-30, 318, " 400", lk::clWhite},
};

// The time axis under the ZTA frame (0.1 s to 10^5 s, exponents raised) and
// the carbon axis under the iron-carbon frame, white on the dark red.
constexpr lk::PlacedText kAxisLabels[] = {
    {395, 406, "10"}, {411, 400, "-1"}, {449, 406, "1"},   {503, 406, "10"}, {557, 406, "10"}, {611, 406, "10"},
    {665, 406, "10"}, {719, 406, "10"}, {573, 400, "2"},   {627, 400, "3"},  {681, 400, "4"},  {735, 400, "5"},
    {662, 425, "Zeit/sec"}, {45, 406, "0"}, {101, 406, "0.4"}, {157, 406, "0.8"}, {213, 406, "1.2"},
    {269, 406, "1.6"}, {325, 406, "2.0"}, {158, 425, "Kohlenstoffgehalt/Gew.%"},
};

// The steel corner of the metastable iron-carbon diagram, (% C, °C).
struct EkdPoint {
    double c;
    double t;
};
constexpr EkdPoint kAcm[] = {{2.06, 1146}, {1.8, 1200}}; // top of the austenite field at the eutectic
constexpr EkdPoint kGS[] = {{0, 910}, {0.2, 840}, {0.4, 786}, {0.6, 752}, {0.7, 740}, {0.8, 724}};
constexpr EkdPoint kSE[] = {{0.8, 722}, {1.0, 800}, {1.2, 870}, {1.4, 942}, {1.6, 1006}, {1.8, 1068}, {2.06, 1146}};
constexpr EkdPoint kGPQ[] = {{0, 910}, {0.04, 722}, {0, 500}}; // ferrite field
constexpr std::span<const EkdPoint> kEkdLines[] = {kAcm, kGS, kSE, kGPQ};
// Lines from a point to the frame's right edge: eutectoid (723 °C) and eutectic (1147 °C).
constexpr EkdPoint kToRightEdge[] = {{0.04, 722}, {2.06, 1146}};

constexpr lk::PlacedText kEkdTexts[] = {
    {53, 111, "G"},          {165, 202, "S"},          {338, 28, "E"},          {57, 183, "P"},
    {322, 206, "723°C"},     {291, 35, "1147°C"},      {150, 58, " Austenit "}, {260, 119, " Austenit "},
    {260, 134, "+Zementit "}, {53, 172, " Austenit "}, {75, 187, "+ Ferrit "},  {52, 225, " Ferrit "},
    {80, 309, " Perlit "},   {90, 324, "+ Ferrit "},   {220, 309, " Perlit "},  {230, 324, "+ Zementit "},
    {162, 332, "Eutektoid "}, {162, 347, " Perlit "},
};

// The explanation's closing paragraphs, after each steel's own: how the
// diagram is used, and the learner's part.
constexpr const char* kExplanationEnd[] = {
    " Sind die Umwandlungslinien (A[c1b], A[c3], A[c1e]) für",
    " bestimmte Legierungen einmal empirisch ermittelt, so kann",
    " für jede andere Aufheizgeschwindigkeit die Phasenänderung",
    " aus dem Schaubild abgelesen werden.",
    " ",
    " Nach der Vorführung kann eine eigene Aufheizgeschwindig-",
    " keit eingegeben und mit \"Start\" eingezeichnet werden.",
    " ",
};

void DrawDots(lk::Canvas& c, std::span<const Dot> dots, int x, float y)
{
    for (const Dot& d : dots) {
        const bool met = d.byColumn ? x == d.lo : (d.lo < y && y < d.hi);
        if (!met)
            continue;
        c.Pen = {lk::clBlue, 1};
        c.Brush = {d.white ? lk::clWhite : lk::clBlue};
        c.Ellipse(x + d.dx1, lk::Round(y + d.dy1), x + d.dx2, lk::Round(y + d.dy2));
    }
}

void DrawLabels(lk::Canvas& c, std::span<const Label> labels, int x, int y)
{
    for (const Label& l : labels) {
        c.Font.Color = l.colour;
        c.Font.Height = l.height;
        c.TextOut(x + l.dx, y + l.dy, l.text);
    }
}

} // namespace

// ---------------------------------------------------------------- geometry and laws

int Frames::TemperatureY(double t) const { return lk::Round(Y1 - ((t - 200) / 200) * DY); }
int Frames::CarbonX(double carbon) const { return lk::Round(EX0 + (carbon / 0.2) * EDX); }

Frames FramesFor(int W, int H)
{
    Frames f{};
    f.ZX0 = 400;
    f.ZX1 = W - 22;
    f.EX0 = 50;
    f.EX1 = W - 390;
    f.Y0 = 20;
    f.Y1 = H - 100;
    // 200 °C to 1200 °C in five steps, 0.1 s to 10^5 s in six decades, 2.2 % C in eleven steps.
    f.DY = static_cast<float>((f.Y1 - f.Y0) / 5);
    f.ZDX = static_cast<float>((f.ZX1 - f.ZX0) / 6);
    f.EDX = static_cast<float>((f.EX1 - f.EX0) / 11);
    return f;
}

float HeatingLaw(double base, double c, int k, int x)
{
    return static_cast<float>(base - c * std::pow(10.0, (x - k) / 54.0));
}

double HeatingConstant(float rate) { return 0.38 * rate / 60; }

float Parabola(double base, double a, double p, double x)
{
    return static_cast<float>(base - a * (x - p) * (x - p));
}

// ---------------------------------------------------------------- the drawing

void PaintDiagram(lk::PaintBox& box, const Steel& steel)
{
    lk::Canvas& c = box.Canvas;
    const int W = box.Width(), H = box.Height();
    const Frames f = FramesFor(W, H);

    DrawTimeTemperatureBackground(c, W, H);

    // The two gold frames: ZTA diagram right, iron-carbon diagram left, with
    // dotted grids every 200 °C, every time decade and every 0.2 % carbon.
    DrawGoldFrame(c, f.ZX0, f.Y0, f.ZX1, f.Y1);
    DrawGoldFrame(c, f.EX0, f.Y0, f.EX1, f.Y1);
    DrawDottedGrid(c, {f.ZX0, f.ZX1, f.Y0, f.Y1, f.DY, 1, 4, f.ZDX, 0, 5});
    DrawDottedGrid(c, {f.EX0, f.EX1, f.Y0, f.Y1, f.DY, 1, 4, f.EDX, 1, 10});

    // Axis labels: temperature left of both frames, then time and carbon.
    for (const int left : {f.ZX0, f.EX0}) {
        for (const AxisText& t : kTemperatureAxis) {
            c.Font.Color = t.colour;
            c.TextOut(left + t.dx, t.y, t.text);
        }
    }
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kAxisLabels);

    // Iron-carbon diagram: the eutectoid vertical thin, the phase boundaries thick.
    c.Pen = {clNearBlack, 1};
    lk::Line(c, f.CarbonX(0.8), f.TemperatureY(722), f.CarbonX(0.8), f.TemperatureY(200));
    c.Pen.Width = 2;
    for (const EkdPoint& p : kToRightEdge)
        lk::Line(c, f.CarbonX(p.c), f.TemperatureY(p.t), f.EX1, f.TemperatureY(p.t));
    for (std::span<const EkdPoint> line : kEkdLines) {
        std::vector<lk::Point> pts;
        for (const EkdPoint& p : line)
            pts.push_back({f.CarbonX(p.c), f.TemperatureY(p.t)});
        c.Polyline(pts);
    }
    c.Font.Color = clNearBlack;
    lk::Texts(c, kEkdTexts);

    // The box naming the steel.
    c.Pen = {lk::clBlack, 1};
    c.Brush = {lk::clPurple};
    c.Rectangle(steel.alloyBox.x1, steel.alloyBox.y1, steel.alloyBox.x2, steel.alloyBox.y2);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, steel.alloyBoxTexts);

    // The steel's carbon content and its critical temperatures, dashed.
    c.Pen.Style = lk::psDash;
    lk::Lines(c, steel.alloyLines);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, steel.alloyLabels);
}

lk::Rect OverlayBounds(const lk::PaintBox& haupt)
{
    const Frames f = FramesFor(haupt.Width(), haupt.Height());
    const int left = haupt.Left() + f.ZX0;
    const int top = haupt.Top() + f.Y0;
    // Down to about 679 °C: the micrographs below stay on PaintBoxHaupt.
    return {left, top, left + (f.ZX1 - f.ZX0 + 30), top + (f.Y1 - f.Y0 - lk::Round(2.4 * f.DY))};
}

// ---------------------------------------------------------------- the window

HeatingWindow::HeatingWindow(const Steel& steel)
    : LessonWindow(steel.className, Lesson(steel.caption)), steel_(steel)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintDiagram(PaintBoxHaupt, steel_); };
    PaintBoxLog.OnPaint = [this] { PaintBoxLogPaint(); };
    TextJanein1.OnClick = [this] { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); };
    Aufheizungskurven.OnClick = [this] { AufheizungskurvenClick(); };
    Neu.OnClick = [this] { NeuClick(); };
    ButtonVauf.OnClick = [this] { ButtonVaufClick(); };
    TimerLog1.OnTimer = [this] { CurveTick(0); };
    TimerLog2.OnTimer = [this] { CurveTick(1); };
    TimerLog3.OnTimer = [this] { CurveTick(2); };
    TimerVauf.OnTimer = [this] { LearnerTick(); };
    SetLineTimers({&TimerAc1, &TimerAc3, &TimerHomo});
}

void HeatingWindow::SetLineTimers(std::vector<lk::Timer*> timers)
{
    lineTimers_ = std::move(timers);
    for (size_t i = 0; i < lineTimers_.size(); ++i)
        lineTimers_[i]->OnTimer = [this, i] { LineTick(static_cast<int>(i)); };
}

void HeatingWindow::FormCreate()
{
    MemoErlaeuterung.SetBounds(0, 0, steel_.memoWidth, 480);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
    std::vector<std::string> lines(steel_.explanation.begin(), steel_.explanation.end());
    lines.insert(lines.end(), std::begin(kExplanationEnd), std::end(kExplanationEnd));
    MemoErlaeuterung.SetLines(lines);

    // The input row; the first paint moves it to its place above the status bar.
    EditVauf.SetBounds(600, 480, 40, 22);
    EditVauf.SetText("0");
    EditVauf.SetEnabled(false);
    ButtonVauf.SetBounds(650, 482, 80, 22);
    ButtonVauf.SetFont({"Helvetica", 14, steel_.boldButton, lk::clBlack});
    ButtonVauf.SetEnabled(false);
    LabelVauf.SetBounds(190, 482, 400, 22);
    LabelVauf.SetColor(kPaleYellow);
    LabelVauf.SetFont({"Helvetica", 14, false, lk::clBlack});

    PaintBoxHaupt.SetFont({"Helvetica", 13, false, lk::clBlack});
    PaintBoxHaupt.SetBounds(Width() - steel_.boxRightMargin, 20, kBoxWidth, kBoxHeight);
    const lk::Rect overlay = OverlayBounds(PaintBoxHaupt);
    PaintBoxLog.SetBounds(overlay.left, overlay.top, overlay.width(), overlay.height());

    lk::LoadImageList(ImageListGef, "phases", steel_.pictureList, steel_.pictureCount);
}

// Any paint stops what runs (its drawing is wiped) and makes the
// demonstration available again.
void HeatingWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(Width() - steel_.boxRightMargin, 20, kBoxWidth, kBoxHeight);
    const int row = Height() - 90;
    EditVauf.SetTop(row);
    ButtonVauf.SetTop(row);
    LabelVauf.SetTop(row);
    StopAllTimers();
    EditVauf.SetText("0");
    Aufheizungskurven.SetEnabled(true);
    Step.FrameIndex = 0;
}

// The rate input, "&Neu" and the learner's controls keep their state across
// closing; only the demonstration is made available again.
void HeatingWindow::FormClose()
{
    StopAllTimers();
    TextJanein1.SetEnabled(true);
    Aufheizungskurven.SetEnabled(true);
    EditVauf.SetText("0");
    Step.FrameIndex = 0;
}

void HeatingWindow::PaintBoxLogPaint()
{
    const lk::Rect r = OverlayBounds(PaintBoxHaupt);
    PaintBoxLog.SetBounds(r.left, r.top, r.width(), r.height());
}

void HeatingWindow::StopAllTimers()
{
    for (lk::Timer* t : {&TimerLog1, &TimerLog2, &TimerLog3, &TimerVauf})
        t->SetEnabled(false);
    for (lk::Timer* t : lineTimers_)
        t->SetEnabled(false);
}

void HeatingWindow::NeuClick()
{
    StopAllTimers();
    EditVauf.SetText("0");
    Aufheizungskurven.SetEnabled(true);
    TextJanein1.SetEnabled(true);
    Step.FrameIndex = 0;
    Repaint();
}

// ---------------------------------------------------------------- the demonstration

void HeatingWindow::AufheizungskurvenClick()
{
    EditVauf.SetText("0");
    TimerLog1.SetEnabled(true);
    ButtonVauf.SetEnabled(false);
    EditVauf.SetEnabled(false);
    for (lk::MenuItem* m : {&Neu, &Aufheizungskurven, &TextJanein1})
        m->SetEnabled(false);
    Step.CurveX = 0;
    Step.CurveY = static_cast<float>(OverlayH());
    PaintBoxLog.Canvas.MoveTo(0, OverlayH());
}

// One tick of demonstration curve i: the micrographs (slowest curve only),
// the next piece of the curve, the dots and, at its end, its label; then the
// next curve or, after the fastest, the first transformation line.
void HeatingWindow::CurveTick(int i)
{
    const DemoCurve& curve = steel_.curves[static_cast<size_t>(i)];
    lk::Canvas& c = PaintBoxLog.Canvas;
    const int H = OverlayH();
    if (i == 0)
        PictureEventsAt(Step.CurveX);

    Step.CurveY = HeatingLaw(H - curve.baseBelowH, curve.c, curve.k, Step.CurveX);
    c.Pen = {clCurve, 2};
    if (Step.CurveX < curve.limit) {
        c.LineTo(Step.CurveX, lk::Round(Step.CurveY));
        Step.CurveX += curve.step;
    }
    DrawDots(c, curve.dots, Step.CurveX, Step.CurveY);
    if (Step.CurveX < curve.limit)
        return;

    c.Font.Height = 12;
    c.Font.Color = lk::clBlack;
    c.TextOut(Step.CurveX + curve.labelDx, lk::Round(Step.CurveY) + curve.labelDy, curve.label);
    lk::Timer* const timers[] = {&TimerLog1, &TimerLog2, &TimerLog3};
    timers[i]->SetEnabled(false);
    if (i < 2) {
        Step.CurveX = 0;
        Step.CurveY = static_cast<float>(H);
        c.MoveTo(0, H);
        timers[i + 1]->SetEnabled(true);
    } else {
        StartLine(0);
    }
}

// The micrograph of the structure the slowest curve has reached, with what it shows.
void HeatingWindow::PictureEventsAt(int column)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    for (const PictureEvent& e : steel_.pictures) {
        if (e.column != column)
            continue;
        if (column == 0)
            Step.FrameIndex = 0;
        ImageListGef.Draw(c, e.at.x, e.at.y, Step.FrameIndex++);
        c.Font.Height = 12;
        c.Font.Color = lk::clBlack;
        lk::Texts(c, e.texts);
    }
}

// ---------------------------------------------------------------- the transformation lines

void HeatingWindow::StartLine(int i)
{
    const TransformationLine& line = steel_.lines[static_cast<size_t>(i)];
    Step.CurveX = line.start;
    Step.CurveY = Parabola(OverlayH() - line.q, line.a, line.p, line.start);
    PaintBoxLog.Canvas.MoveTo(line.start, lk::Round(Step.CurveY));
    lineTimers_[static_cast<size_t>(i)]->SetEnabled(true);
}

// One tick of transformation line i, drawn leftwards; at its end the labels,
// then the next line or, after the homogeneity line, the learner's input.
void HeatingWindow::LineTick(int i)
{
    const TransformationLine& line = steel_.lines[static_cast<size_t>(i)];
    lk::Canvas& c = PaintBoxLog.Canvas;
    Step.CurveY = Parabola(OverlayH() - line.q, line.a, line.p, Step.CurveX);
    if (line.homogeneity)
        c.Pen = {clHomogeneity, 1};
    else
        c.Pen = {lk::clBlack, 2};
    if (Step.CurveX > 40) {
        c.LineTo(Step.CurveX, lk::Round(Step.CurveY));
        Step.CurveX -= 3;
    }
    if (Step.CurveX > line.end)
        return;

    DrawLabels(c, line.labels, Step.CurveX, lk::Round(Step.CurveY));
    lineTimers_[static_cast<size_t>(i)]->SetEnabled(false);
    if (i + 1 < static_cast<int>(lineTimers_.size()))
        StartLine(i + 1);
    else
        InputReady();
}

// The diagram is complete: the learner may try a rate of his own. The
// demonstration stays off until "&Neu" or a repaint.
void HeatingWindow::InputReady()
{
    ButtonVauf.SetEnabled(true);
    EditVauf.SetEnabled(true);
    TextJanein1.SetEnabled(true);
    Neu.SetEnabled(true);
}

// ---------------------------------------------------------------- the learner's curve

// A text that is no number raises the error box (through the handler's
// dispatch) before anything changes. A rate outside the range is ignored.
void HeatingWindow::ButtonVaufClick()
{
    const std::optional<float> rate = HeatingRate(EditVauf.Text());
    if (rate) {
        Repaint(); // wipes every earlier curve and resets the controls
        TimerVauf.SetEnabled(true);
        ButtonVauf.SetEnabled(false);
        EditVauf.SetEnabled(false);
        Neu.SetEnabled(false);
        Aufheizungskurven.SetEnabled(false);
        EditVauf.SetText(HeatingRateText(*rate));
        Step.Rate = *rate;
    }
    Step.CurveX = 0;
    Step.CurveY = static_cast<float>(OverlayH());
    PaintBoxLog.Canvas.MoveTo(0, OverlayH());
}

void HeatingWindow::LearnerTick()
{
    lk::Canvas& c = PaintBoxLog.Canvas;
    Step.CurveY = HeatingLaw(OverlayH() - 1, HeatingConstant(Step.Rate), 53, Step.CurveX);
    c.Pen = {clCurve, 2};
    if (Step.CurveX < PaintBoxLog.Width()) {
        c.LineTo(Step.CurveX, lk::Round(Step.CurveY));
        Step.CurveX += 3;
    }
    if (Step.CurveX >= PaintBoxLog.Width() || Step.CurveY < steel_.learnerTopRow)
        LearnerCurveEnded();
}

// The curve is labelled with the typed rate, the transformation lines follow,
// and all micrographs appear at once below the diagram.
void HeatingWindow::LearnerCurveEnded()
{
    lk::Canvas& c = PaintBoxLog.Canvas;
    const int x = Step.CurveX, y = lk::Round(Step.CurveY);
    c.Font.Height = steel_.learnerFontHeight;
    c.Font.Color = lk::clBlack;
    c.TextOut(x + steel_.learnerLabel.x, y + steel_.learnerLabel.y, "v =          °C/min");
    c.TextOut(x + steel_.learnerNumber.x, y + steel_.learnerNumber.y, EditVauf.Text());
    StartLine(0);
    TimerVauf.SetEnabled(false);

    lk::Canvas& m = PaintBoxHaupt.Canvas;
    m.Pen.Width = 2;
    Step.FrameIndex = 0;
    for (const PictureEvent& e : steel_.pictures) {
        ImageListGef.Draw(m, e.at.x, e.at.y, Step.FrameIndex++);
        m.Font.Height = 12;
        m.Font.Color = lk::clBlack;
        lk::Texts(m, e.texts);
    }
}

} // namespace phases::ztacon
