// SPDX-License-Identifier: GPL-3.0-or-later
// The thermal-analysis lessons: six cooling curves (pure A, four alloys, pure
// B) are drawn one after the other on the left of the paint box; dotted lines
// then carry their holds and kinks across to the alloys' composition lines of
// a concentration-temperature diagram on the right, whose fields are coloured
// in column by column; a last step frames and names the diagram.
//
// Both windows (complete solubility, and the eutectic system) are one design
// with two data sets. This unit holds the design: the pure stepping of curves,
// connecting lines and field columns, the static frame, the chain of the ten
// timers and the window itself. Each window's unit holds its tables.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <array>
#include <span>
#include <vector>

namespace phases::thermal {

// ---------------------------------------------------------------- formulas

// y = a + k (x - x0)²; k = 0 is a horizontal stretch at a.
struct Parabola {
    double a;
    double k = 0;
    double x0 = 0;
    double operator()(double x) const { return a + k * (x - x0) * (x - x0); }
};

// A curve point as the lessons keep it: computed, stored in single precision.
float StoredY(const Parabola& p, int x);

// ---------------------------------------------------------------- runs

// A stretch drawn one pixel of x per tick: its counter goes from `from` (the x
// before its first pixel) to `to`. Runs of one chain follow each other: a run
// takes its first step in the tick in which the run before it takes its last.
struct Run {
    int from;
    int to;
    int length() const { return to - from; }
};

// One tick of a chain of `count` runs (`runAt(i)` gives run i): every run that
// may step does so, in order, and `step(i, oldX, newX)` draws it. `done[i]`
// counts the steps run i has taken. Returns true when the last run has taken
// its last step.
template <typename RunAt, typename Step>
bool StepChain(std::size_t count, RunAt runAt, std::span<int> done, Step step)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Run r = runAt(i);
        const bool previousFinished = i == 0 || done[i - 1] == runAt(i - 1).length();
        if (previousFinished && done[i] < r.length()) {
            ++done[i];
            step(i, r.from + done[i] - 1, r.from + done[i]);
        }
    }
    return done[count - 1] == runAt(count - 1).length();
}

// ---------------------------------------------------------------- cooling curves

// A segment of a cooling curve: the melt cooling, a hold or kink while it
// solidifies, the solid cooling.
struct CurveSegment {
    Run run;
    Parabola y;
    // The new point's y is taken from the x before the step, so the segment
    // draws (x + 1, f(x)).
    bool fromPreviousX = false;
};

struct CoolingCurve {
    lk::Point start;                        // where the pen waits for the curve
    std::span<const CurveSegment> segments; // up to four
    // Before each line of the first segment the pen moves back to the last point.
    bool restartsFirstSegment = false;
};

constexpr int kMaxSegments = 4;

// How far a curve has come: the steps each segment has taken and the y last
// computed.
struct CurveProgress {
    std::array<int, kMaxSegments> done{};
    float y = 0;
    bool operator==(const CurveProgress&) const = default;
};

// The points a curve draws in one tick, with the segment each belongs to.
struct CurvePoint {
    int segment;
    lk::Point at;
    lk::Point from; // the pen position the line starts from
};
struct CurveTick {
    std::vector<CurvePoint> points;
    bool finished = false;
};

// One tick of a cooling curve from the pen position `pen`.
CurveTick AdvanceCurve(const CoolingCurve& curve, CurveProgress& p, lk::Point pen);

// Every point of a whole curve, tick by tick (for checking a table).
std::vector<std::vector<lk::Point>> TraceCurve(const CoolingCurve& curve);

// ---------------------------------------------------------------- connecting lines

// A horizontal dotted line from a hold or kink point to the alloy's
// composition line, one pixel a tick. Circles mark its start (in the first
// tick) and its end (in the tick it arrives); a line may mark further points
// when it starts and x positions it passes.
struct Connection {
    lk::Point from;
    int toX;
    std::span<const lk::Point> alsoAtStart = {};
    std::span<const int> passing = {};
    int length() const { return toX - from.x; }
};

constexpr int kMaxConnections = 10;

// A circle of radius 3 around p with the canvas's pen and brush.
void Circle(lk::Canvas& c, lk::Point p);

// ---------------------------------------------------------------- field columns

// Where a column of a field ends: a fixed row, or a diagram curve rounded, taken
// at the counter before or after the step, shifted by `offset`.
struct RowOf {
    Parabola curve;
    bool atPreviousX = false;
    int offset = 0;
    int at(int oldX, int newX) const;
};

// A stretch of a field timer: per step a line at screen x = counter + xShift
// through the rows, either a column from the first row to the second or, from
// the pen position, on through both (`fromPen`).
struct FieldRun {
    Run run;
    int xShift;
    bool fromPen;
    std::array<RowOf, 2> rows;
    int rowCount = 2;
};

// A chain of field runs; a field timer runs one or two chains side by side.
struct FieldTrack {
    std::span<const FieldRun> runs;
};

struct FieldTimer {
    lk::Pen pen;
    std::span<const FieldTrack> tracks;
};

constexpr int kMaxTracks = 2;
constexpr int kMaxFieldRuns = 2;
struct FieldProgress {
    std::array<std::array<int, kMaxFieldRuns>, kMaxTracks> done{};
    bool operator==(const FieldProgress&) const = default;
};

// One tick of a field timer; returns true when every track has ended.
bool AdvanceField(lk::Canvas& c, const FieldTimer& field, FieldProgress& p);

// ---------------------------------------------------------------- the design

// The static frame's few differences between the windows.
struct FrameStyle {
    // The right part outlined in the darkest gradient colour with a line at
    // x = 420 (else it stays white).
    bool darkSeparator;
    lk::Color timeAxisBrush;
    lk::Color timeAxisFont;
    int concentrationLabelY; // "Konzentration", "A" and "B" below the axis
};

// How TimerFest finishes the diagram.
struct Finish {
    std::span<const lk::PlacedText> blackTexts;
    std::span<const lk::PlacedText> whiteTexts;
    // The texts on a clear brush (else on whatever brush the canvas has).
    bool clearBrush;
    std::span<const lk::Point> circles; // blue
};

struct Design {
    FrameStyle frame;
    std::array<CoolingCurve, 6> curves; // A, L1 to L4, B
    lk::Pen connectionPen;
    std::span<const Connection> connections;
    FieldTimer schmelze, liquidus, fest;
    Finish finish;
    std::span<const char* const> explanation; // five lines
};

// The composition lines of the diagram: A, L1 to L4, B.
constexpr std::array<int, 6> kCompositionX{450, 510, 570, 630, 690, 750};

// Draws the static frame: temperature background and axes of the cooling
// curves, the concentration axis and the composition lines.
void PaintFrame(lk::Canvas& c, const FrameStyle& style);

// ---------------------------------------------------------------- the window

class AnalysisWindow : public lk::LessonWindow {
public:
    AnalysisWindow(const char* className, lk::Frame frame, const Design& design);

    lk::MenuItem Start{this, "Start", "&Start"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};

    lk::Timer Timer1{this, "Timer1", 50};
    lk::Timer Timer2{this, "Timer2", 50};
    lk::Timer Timer3{this, "Timer3", 50};
    lk::Timer Timer4{this, "Timer4", 50};
    lk::Timer Timer5{this, "Timer5", 50};
    lk::Timer Timer6{this, "Timer6", 50};
    lk::Timer TimerVerbindung{this, "TimerVerbindung", 50};
    lk::Timer TimerSchmelze{this, "TimerSchmelze", 50};
    lk::Timer TimerLiquidus{this, "TimerLiquidus", 50};
    lk::Timer TimerFest{this, "TimerFest", 50};

    // Everything a run changes; a new run starts from Steps{}.
    struct Steps {
        std::array<CurveProgress, 6> Curves{};
        std::array<int, kMaxConnections> Lines{}; // pixels each connecting line has grown
        FieldProgress Schmelze{}, Liquidus{}, Fest{};
        bool operator==(const Steps&) const = default;
    };
    Steps Step;

    const Design& design() const { return design_; }

protected:
    void FormCreate() override;

private:
    // The ten timers in the order the run hands over from one to the next.
    enum TimerId { kCurveA, kCurveB = 5, kVerbindung, kSchmelze, kLiquidus, kFest, kTimerCount };
    lk::Timer& TimerOf(int id);

    void FormPaint();
    void ResetRun();
    void StartClick();
    void NeuZeichnen1Click();
    void PaintBoxHauptPaint();

    // A part of the run has ended: hand over to what follows it.
    void Ended(int id);
    void CurveTimer(int curve);
    void TimerVerbindungTimer();
    void FieldTimerTick(const FieldTimer& field, FieldProgress& p, int id);
    void FinishDiagram();

    const Design& design_;
};

} // namespace phases::thermal
