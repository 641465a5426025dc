// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic Wöhler curves of the fatigue lessons: one logarithmic Wöhler
// diagram (stress amplitude over cycles to fracture, 10^2 to 10^9) in which
// menu items let timers trace curves segment by segment, labelling the
// low-cycle, finite-life and endurance ranges as the trace passes them. A
// window of this design holds its title, its curves' tables, and per curve a
// menu item, a timer and a trace position.
#pragma once

#include "../lessonwindow.h"

#include <span>
#include <string>
#include <vector>

namespace mechanical {

// Where 2, 3, ..., 10 times a decade's start lie in a decade of 100 units
// that starts at 50: the vertical lines of a logarithmic grid of cycles.
inline constexpr int kDecadeOffsets[] = {80, 98, 110, 120, 128, 135, 141, 146, 150};

// A text of a curve, in the curve's text colour unless it names its own.
struct WoehlerText {
    int x;
    int y;
    const char* text;
    lk::Color colour = lk::clNone;
};

// A guide line of a curve, in the curve's text colour unless it names its own.
struct WoehlerGuide {
    lk::Segment line;
    int width;
};

// A stretch of a curve: it applies while the trace's x lies above the previous
// row's bound and at most at its own; each tick it applies in, it writes its
// texts and guides and draws one segment of dx pixels by dy (the first row of
// a curve holds the trace at y = 100, the tensile strength).
struct WoehlerRow {
    int upTo;
    int dy;
    std::span<const WoehlerText> texts = {};
    std::span<const WoehlerGuide> guides = {};
    int dx = 5;
};

struct WoehlerCurve {
    lk::Color pen;   // the trace
    lk::Color text;  // texts and guide lines
    std::span<const WoehlerRow> rows;
    int endAfter; // the trace stops once x has passed it
    std::span<const WoehlerText> endTexts = {};
    std::span<const WoehlerGuide> endGuides = {};
};

// Where a trace has got to, in paint-box pixels; a new trace starts at the
// tensile strength on the left.
struct WoehlerPoint {
    int X = 60;
    int Y = 100;
};

// One tick of a trace: every row that applies, in order (a tick that crosses a
// row's bound also draws the next row's segment), then the end test. Returns
// false when the curve has ended.
bool WoehlerTick(lk::Canvas& c, const WoehlerCurve& curve, WoehlerPoint& point);

class WoehlerWindow : public lk::LessonWindow {
public:
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

protected:
    // wipeOnStart: a curve item first clears the diagram, so only one curve is
    // ever shown; otherwise the window's curves overlay each other.
    WoehlerWindow(const char* className, std::string caption, const char* title, bool wipeOnStart);

    // Curve items start their curve from the left and stop the window's other
    // curves where they are; "&Neu Zeichnen" stops every curve and clears the diagram.
    void AddCurve(lk::MenuItem& item, lk::Timer& timer, const WoehlerCurve& curve, WoehlerPoint& point);
    void BindNeuZeichnen(lk::MenuItem& item);

private:
    struct Trace {
        lk::Timer* timer;
        const WoehlerCurve* curve;
        WoehlerPoint* point;
    };
    void FormPaint();
    void PaintBoxHauptPaint();
    void StopAll();

    const char* title_;
    bool wipeOnStart_;
    std::vector<Trace> traces_;
};

} // namespace mechanical
