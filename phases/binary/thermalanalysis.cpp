// SPDX-License-Identifier: GPL-3.0-or-later
#include "thermalanalysis.h"

#include "../diagram.h"

namespace phases::thermal {

namespace {

constexpr int kBoxWidth = 765, kBoxHeight = 420;
constexpr int kCurvesRight = 420; // the cooling curves left of here, the diagram right of it
constexpr int kAxisY = 350;       // time and concentration axes
constexpr int kCompositionTop = 40;

// The texts above the cooling curves and the composition lines.
constexpr lk::PlacedText kCurveNames[] = {
    {10, 25, "A"}, {70, 25, "L1"}, {130, 25, "L2"}, {190, 25, "L3"}, {250, 25, "L4"}, {310, 25, "B"},
};
constexpr lk::PlacedText kCompositionNames[] = {
    {445, 25, "A"}, {505, 25, "L1"}, {565, 25, "L2"}, {625, 25, "L3"}, {685, 25, "L4"}, {745, 25, "B"},
};
constexpr lk::PlacedText kConcentrationScale[] = {
    {440, 355, "  0 % B"}, {500, 355, " 20"}, {560, 355, " 40"}, {620, 355, " 60"}, {680, 355, " 80"}, {720, 355, "100 %"},
};

// The diagram's red frame, 5 pixels wide, just outside the composition lines A and B.
constexpr lk::Point kDiagramFrame[] = {{449, 351}, {751, 351}, {751, 59}, {449, 59}, {449, 351}};

void CompositionLines(lk::Canvas& c)
{
    for (int x : kCompositionX)
        lk::Line(c, x, kAxisY, x, kCompositionTop);
}

} // namespace

float StoredY(const Parabola& p, int x) { return static_cast<float>(p(x)); }

int RowOf::at(int oldX, int newX) const { return lk::Round(curve(atPreviousX ? oldX : newX)) + offset; }

CurveTick AdvanceCurve(const CoolingCurve& curve, CurveProgress& p, lk::Point pen)
{
    CurveTick tick;
    tick.finished = StepChain(
        curve.segments.size(), [&](std::size_t i) { return curve.segments[i].run; }, p.done,
        [&](std::size_t i, int oldX, int newX) {
            const CurveSegment& s = curve.segments[i];
            lk::Point from = pen;
            if (i == 0 && curve.restartsFirstSegment && oldX != curve.start.x)
                from = {oldX, lk::Round(p.y)};
            p.y = StoredY(s.y, s.fromPreviousX ? oldX : newX);
            pen = {newX, lk::Round(p.y)};
            tick.points.push_back({static_cast<int>(i), pen, from});
        });
    return tick;
}

std::vector<std::vector<lk::Point>> TraceCurve(const CoolingCurve& curve)
{
    std::vector<std::vector<lk::Point>> ticks;
    CurveProgress p;
    lk::Point pen = curve.start;
    for (bool finished = false; !finished;) {
        CurveTick t = AdvanceCurve(curve, p, pen);
        std::vector<lk::Point> points;
        for (const CurvePoint& cp : t.points)
            points.push_back(cp.at);
        if (!points.empty())
            pen = points.back();
        ticks.push_back(points);
        finished = t.finished;
    }
    return ticks;
}

void Circle(lk::Canvas& c, lk::Point p) { c.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3); }

bool AdvanceField(lk::Canvas& c, const FieldTimer& field, FieldProgress& p)
{
    c.Pen = field.pen;
    bool finished = true;
    for (std::size_t t = 0; t < field.tracks.size(); ++t) {
        const auto runs = field.tracks[t].runs;
        finished &= StepChain(runs.size(), [&](std::size_t i) { return runs[i].run; }, p.done[t],
                              [&](std::size_t i, int oldX, int newX) {
            const FieldRun& r = runs[i];
            const int x = newX + r.xShift;
            for (int k = 0; k < r.rowCount; ++k) {
                const int y = r.rows[k].at(oldX, newX);
                if (k == 0 && !r.fromPen)
                    c.MoveTo(x, y);
                else
                    c.LineTo(x, y);
            }
        });
    }
    return finished;
}

void PaintFrame(lk::Canvas& c, const FrameStyle& style)
{
    if (style.darkSeparator) {
        // The outer box in whatever pen and brush the canvas has; the
        // background below covers it.
        c.Rectangle(0, 0, kBoxWidth, kBoxHeight);
        c.Brush = {lk::clWhite};
        c.Pen.Style = lk::psSolid;
    } else {
        c.Brush.Style = lk::bsSolid;
        c.Pen.Color = lk::clWhite;
        c.Brush.Color = lk::clYellow;
        c.Rectangle(0, 0, kBoxWidth, kBoxHeight);
        c.Brush.Color = lk::clWhite;
        c.Rectangle(kCurvesRight, 0, kBoxWidth, kBoxHeight);
        c.Pen.Style = lk::psSolid;
    }

    // The diagrams' temperature colours, continued down to #410000 at the bottom.
    c.Pen.Width = 1;
    for (int row = 0; row <= kBoxHeight; ++row) {
        c.Pen.Color = TemperatureColour(row);
        lk::Line(c, 0, row, kCurvesRight, row);
    }
    if (style.darkSeparator) {
        c.Rectangle(kCurvesRight, 0, kBoxWidth, kBoxHeight);
        lk::Line(c, kCurvesRight, 0, kCurvesRight, kBoxHeight);
    }

    // Time and temperature axes of the cooling curves.
    c.Pen = {lk::clBlack};
    c.Brush.Color = style.timeAxisBrush;
    c.Font.Height = 16;
    c.Font.Color = style.timeAxisFont;
    lk::Line(c, 5, kAxisY, 415, kAxisY);
    c.TextOut(380, 355, "Zeit");
    c.Brush.Color = lk::clYellow;
    c.Font.Color = lk::clBlack;
    lk::Line(c, 5, kAxisY, 5, 20);
    c.TextOut(10, 5, "Temperatur");
    lk::Texts(c, kCurveNames);

    // Concentration axis and the composition lines of the diagram.
    c.Brush.Color = lk::clWhite;
    lk::Line(c, 450, kAxisY, 750, kAxisY);
    c.TextOut(550, style.concentrationLabelY, "Konzentration");
    c.TextOut(445, style.concentrationLabelY, "A");
    c.TextOut(745, style.concentrationLabelY, "B");
    c.Font.Height = 14;
    lk::Texts(c, kConcentrationScale);
    CompositionLines(c);
    lk::Texts(c, kCompositionNames);
}

// ---------------------------------------------------------------- the window

AnalysisWindow::AnalysisWindow(const char* className, lk::Frame frame, const Design& design)
    : LessonWindow(className, std::move(frame)), design_(design)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { ResetRun(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start.OnClick = [this] { StartClick(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
    ESC1.OnClick = [this] {
        SetEnabled(true);
        Start.SetEnabled(true);
        Ende1.SetEnabled(true);
        Close();
    };
    for (int i = kCurveA; i <= kCurveB; ++i)
        TimerOf(i).OnTimer = [this, i] { CurveTimer(i); };
    TimerVerbindung.OnTimer = [this] { TimerVerbindungTimer(); };
    TimerSchmelze.OnTimer = [this] { FieldTimerTick(design_.schmelze, Step.Schmelze, kSchmelze); };
    TimerLiquidus.OnTimer = [this] { FieldTimerTick(design_.liquidus, Step.Liquidus, kLiquidus); };
    TimerFest.OnTimer = [this] { FieldTimerTick(design_.fest, Step.Fest, kFest); };
}

lk::Timer& AnalysisWindow::TimerOf(int id)
{
    lk::Timer* timers[kTimerCount] = {&Timer1,          &Timer2,        &Timer3,        &Timer4,   &Timer5,
                                      &Timer6,          &TimerVerbindung, &TimerSchmelze, &TimerLiquidus, &TimerFest};
    return *timers[id];
}

void AnalysisWindow::FormCreate()
{
    SetActiveControl(&MemoErlaeuterung);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
}

// Every repaint lays the window out and ends the run: the empty frame, "&Start" ready.
void AnalysisWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(lk::div(Width() - kBoxWidth, 2), lk::div(Height() - kBoxHeight - 140, 2), kBoxWidth,
                            kBoxHeight);
    MemoErlaeuterung.SetBounds(lk::div(Width() - kBoxWidth, 2), lk::div(Height() - kBoxHeight + 700, 2), kBoxWidth, 90);
    Start.SetEnabled(true);
    ResetRun();
    MemoErlaeuterung.Clear();
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.AddLines(design_.explanation);
}

void AnalysisWindow::ResetRun()
{
    Step = {};
    for (int i = 0; i < kTimerCount; ++i)
        TimerOf(i).SetEnabled(false);
}

void AnalysisWindow::StartClick()
{
    TimerOf(kCurveA).SetEnabled(true);
    Start.SetEnabled(false);
    const lk::Point p = design_.curves[0].start;
    PaintBoxHaupt.Canvas.MoveTo(p.x, p.y);
}

void AnalysisWindow::NeuZeichnen1Click()
{
    Repaint();
    Start.SetEnabled(true);
    ResetRun();
}

void AnalysisWindow::PaintBoxHauptPaint() { PaintFrame(PaintBoxHaupt.Canvas, design_.frame); }

// The chain of the run: curve A, L1 ... B one after the other, then the
// connecting lines, then the three field timers together; TimerFest ends the
// run by finishing the diagram.
void AnalysisWindow::Ended(int id)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    TimerOf(id).SetEnabled(false);
    if (id < kCurveB) {
        const lk::Point next = design_.curves[static_cast<std::size_t>(id + 1)].start;
        TimerOf(id + 1).SetEnabled(true);
        c.MoveTo(next.x, next.y);
    } else if (id == kCurveB) {
        TimerVerbindung.SetEnabled(true);
    } else if (id == kVerbindung) {
        // The fields start at the melting point of A, where the first line ended.
        const Connection& first = design_.connections.front();
        c.MoveTo(first.toX, first.from.y);
        // Switched on in the order they are to tick in each round: the
        // two-phase columns continue from where the melt column ended, and
        // TimerFest's finish comes last, over the last columns of the others.
        TimerSchmelze.SetEnabled(true);
        TimerLiquidus.SetEnabled(true);
        TimerFest.SetEnabled(true);
    } else if (id == kFest) {
        FinishDiagram();
    }
}

// One pixel of x of the curve in every segment that is due.
void AnalysisWindow::CurveTimer(int curve)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clBlack, 3};
    const CurveTick tick = AdvanceCurve(design_.curves[static_cast<std::size_t>(curve)],
                                        Step.Curves[static_cast<std::size_t>(curve)], c.PenPos);
    for (const CurvePoint& p : tick.points) {
        c.MoveTo(p.from.x, p.from.y);
        c.LineTo(p.at.x, p.at.y);
    }
    if (tick.finished)
        Ended(curve);
}

// Every connecting line grows by a pixel towards its composition line; the
// circles mark where it starts, the points it passes and where it arrives.
void AnalysisWindow::TimerVerbindungTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = design_.connectionPen;
    c.Brush = {lk::clBlue};
    bool allArrived = true;
    for (std::size_t i = 0; i < design_.connections.size(); ++i) {
        const Connection& line = design_.connections[i];
        int& grown = Step.Lines[i];
        if (grown == line.length())
            continue;
        if (grown == 0) {
            Circle(c, line.from);
            for (lk::Point p : line.alsoAtStart)
                Circle(c, p);
        }
        const int x = line.from.x + grown;
        ++grown;
        lk::Line(c, x, line.from.y, x + 1, line.from.y);
        for (int passed : line.passing)
            if (passed == x + 1)
                Circle(c, {passed, line.from.y});
        if (grown == line.length())
            Circle(c, {line.toX, line.from.y});
        else
            allArrived = false;
    }
    if (allArrived)
        Ended(kVerbindung);
}

void AnalysisWindow::FieldTimerTick(const FieldTimer& field, FieldProgress& p, int id)
{
    if (AdvanceField(PaintBoxHaupt.Canvas, field, p))
        Ended(id);
}

// The finished diagram: the red frame, the names of the fields and lines, the
// composition and connecting lines again in silver, and the points in blue.
void AnalysisWindow::FinishDiagram()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const Finish& f = design_.finish;
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = 14;
    c.Pen = {lk::clRed, 5};
    c.Polyline(kDiagramFrame);

    if (f.clearBrush)
        c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, f.blackTexts);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, f.whiteTexts);

    c.Pen = {lk::clSilver, 1, lk::psDot};
    CompositionLines(c);
    for (const Connection& line : design_.connections)
        lk::Line(c, line.from.x, line.from.y, line.toX, line.from.y);

    c.Brush.Color = lk::clBlue;
    c.Pen = {lk::clBlue, 2};
    for (lk::Point p : f.circles)
        Circle(c, p);
}

} // namespace phases::thermal
