// SPDX-License-Identifier: GPL-3.0-or-later
// The cooling lessons of the iron-carbon diagram: an alloy's vertical cooling
// line descends through the metastable diagram two pixels a step, and at the
// diagram's points the run draws pictures of the structure, captions, the
// paths the two phases' compositions take and the tie line between them. The
// window, its speed control and its step mechanics are one design; each alloy
// is an IronCarbonRun, a table of what happens at which y.
//
// A tie line that moves with the cooling is drawn on PaintBoxUmwandlung in
// not-xor mode over the same pixels as the diagram: drawn a second time it
// vanishes and leaves the diagram as it was. It stands from the step that
// draws it until the next trace step replaces it; it is wiped before the
// cooling line or anything else is drawn over its pixels, and put back if it
// still stands, so no wipe ever falls on fresh pixels.
#pragma once

#include "../lessonwindow.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace phases {

// What one entry of a run's table does on PaintBoxHaupt (unless named).
enum class RunAct {
    Fill,        // brush `Colour`, solid: rectangle (x1, y1, x2, y2), the current pen
    Picture,     // picture `Index` of list `List` at (x1, y1)
    Current,     // the list's next picture at (x1, y1), its index left as it is
    Next,        // the list's next picture at (x1, y1), its index advanced
    Skip,        // the list's index advanced without drawing
    Caption,     // font black, brush white, pen width `Index`: rectangle (x1, y1, x2, y2)
    Text,        // `Text` at (x1, y1)
    Line,        // a line from (x1, y1) to (x2, y2) with the current pen
    PenWidth,    // pen width `Index`
    From,        // the phases' compositions stand at s = x1 and t = x2 at y = y1 (no drawing)
    Tie,         // a moving tie line from (x1, y1) to (x2, y1), no paths
    Trace,       // paths to (x1, y1) and (y2, y1), the moving tie line from (x1, y1) to (x2, y1)
    TraceEnd,    // paths to (x1, y1) and (x2, y1); the last moving tie line is gone
    Jump,        // the cooling line has reached y = y1
    Stop,        // the run is over: the timer is disabled
};

// One entry: at `At` (the cooling line's y after the step) do `Act`.
struct RunEvent {
    int At;
    RunAct Act;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int List = 0;
    int Index = 0;
    lk::Color Colour = lk::clBlack;
    const char* Text = "";
};

// Shorthands that keep a run's table close to how the lesson reads; a data
// unit opens this namespace where it writes its table.
namespace run {
constexpr RunEvent Fill(int at, int x1, int y1, int x2, int y2, lk::Color colour)
{
    return {at, RunAct::Fill, x1, y1, x2, y2, 0, 0, colour};
}
constexpr RunEvent Picture(int at, int list, int index, lk::Point slot)
{
    return {at, RunAct::Picture, slot.x, slot.y, 0, 0, list, index};
}
constexpr RunEvent Current(int at, int list, lk::Point slot) { return {at, RunAct::Current, slot.x, slot.y, 0, 0, list}; }
constexpr RunEvent Next(int at, int list, lk::Point slot) { return {at, RunAct::Next, slot.x, slot.y, 0, 0, list}; }
constexpr RunEvent Skip(int at, int list) { return {at, RunAct::Skip, 0, 0, 0, 0, list}; }
constexpr RunEvent Caption(int at, int x1, int y1, int x2, int y2, int penWidth = 1)
{
    return {at, RunAct::Caption, x1, y1, x2, y2, 0, penWidth};
}
constexpr RunEvent Text(int at, int x, int y, const char* text)
{
    return {at, RunAct::Text, x, y, 0, 0, 0, 0, lk::clBlack, text};
}
constexpr RunEvent Line(int at, int x1, int y1, int x2, int y2) { return {at, RunAct::Line, x1, y1, x2, y2}; }
constexpr RunEvent PenWidth(int at, int width) { return {at, RunAct::PenWidth, 0, 0, 0, 0, 0, width}; }
constexpr RunEvent From(int at, int y, int s, int t) { return {at, RunAct::From, s, y, t}; }
constexpr RunEvent Tie(int at, int y, int s, int t) { return {at, RunAct::Tie, s, y, t}; }
// A trace step at y: the first phase at s, the second's path to m, the tie line to t.
constexpr RunEvent Trace(int at, int y, int s, int t, int m) { return {at, RunAct::Trace, s, y, t, m}; }
constexpr RunEvent Trace(int at, int s, int t) { return Trace(at, at, s, t, t); }
constexpr RunEvent TraceEnd(int at, int y, int s, int t) { return {at, RunAct::TraceEnd, s, y, t}; }
constexpr RunEvent Jump(int at, int y) { return {at, RunAct::Jump, 0, y}; }
constexpr RunEvent Stop(int at) { return {at, RunAct::Stop}; }
} // namespace run

// The memo beside the diagram: its size, anchored to the window's top right
// corner with a margin; a height of 0 or less is that much less than the
// window's height.
struct RunMemo {
    int Width, Height, RightMargin;
    lk::ScrollBars Bars;
    const std::vector<std::string>& Lines;
};

// An image list of a run: its resource name, picture count and the colour
// behind its masked parts.
struct RunPictures {
    const char* Name;
    int Count;
    lk::Color Background = lk::clNone;
};

struct IronCarbonRun {
    int AlloyX;          // x of the cooling line
    int StartY;          // where it starts
    lk::Color Brush;     // the diagram canvas's brush at every step
    int FieldRight;      // right edge of the yellow diagram field
    int GradientRight;   // and of its inner gradient
    std::optional<lk::Color> BoxColour;
    RunMemo Memo;
    RunPictures Pictures[2];
    std::span<const RunEvent> Events;
};

// The bottom of the diagram: the cooling line stops there.
constexpr int kRunEndY = 450;

class CoolingRunWindow : public lk::LessonWindow {
public:
    CoolingRunWindow(const char* className, std::string caption, const IronCarbonRun& run);

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};
    lk::MenuItem Textjanein1{this, "Textjanein1", "&Text ja/nein"};
    // Speed control: the left end ("max") is 1 ms per step, the right end
    // ("min") 2000 ms.
    lk::Panel PanelMax{this, "PanelMax"};
    lk::ScrollBar ScrollBarVab{this, "ScrollBarVab"};
    lk::Panel PanelMin{this, "PanelMin"};
    // The diagram and the traced paths are drawn on PaintBoxHaupt; the moving
    // tie lines on PaintBoxUmwandlung, which covers the same rectangle and has
    // no paint handler.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxUmwandlung{this, "PaintBoxUmwandlung"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerHaupt{this, "TimerHaupt", 1000};
    // The two picture sequences: solidification, then the solid state.
    lk::ImageList Pictures[2] = {{100, 100}, {100, 100}};

    // Where the phases' compositions stood at the last trace step.
    struct TracePoint {
        int y = 0, s = 0, t = 0;
    };
    // A moving tie line on PaintBoxUmwandlung.
    struct TieLine {
        int y, s, t;
    };

    // The animation's step state: the y the cooling line has reached, the
    // next picture of each image list, the last trace point and the tie line
    // standing; a new run starts from Steps{start y}.
    struct Steps {
        int PositionY = 20;
        int BildIndex = 0;
        int BildIndexB = 0;
        TracePoint Last{};
        std::optional<TieLine> Standing{};
    };
    Steps Step;

    const IronCarbonRun& Run() const { return run_; }

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void Start1Click();
    void LschenNeu1Click();
    void Textjanein1Click();
    void ScrollBarVabScroll(int position);
    void TimerHauptTimer();
    void Do(const RunEvent& e, bool& tieReplaced);
    void Reset();

    const IronCarbonRun& run_;
};

} // namespace phases
