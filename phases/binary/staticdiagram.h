// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the schematic phase diagrams that are only shown, with no
// animation: an explanation memo on the left and, right of it, a 500 x 520
// drawing with a pale yellow frame, the plotting field (20, 20)-(480, 370) on
// the temperature background (hot at the top), and the diagram's lines,
// curves and labels on it. Concentration runs along x (0 % B at x = 20,
// 100 % B at x = 480, 4.6 pixels per percent), temperature upwards.
//
// A window of this design only brings its data (DiagramData): which lines and
// curves separate its phase fields, what the fields are called, and its text.
#pragma once

#include "../lessonwindow.h"

#include <span>
#include <string>

namespace phases {

// A phase boundary drawn as a parabola in pixels of the drawing (y grows
// downwards, towards lower temperature): y = apexY + factor · (x − axisX)².
struct Parabola {
    double factor;
    int axisX;
    int apexY;
};

// The parabola's row at column x: computed in floating point, held in single
// precision, then rounded to the nearest pixel with halves to the even one.
int ParabolaY(const Parabola& p, int x);

// A curved boundary: the pen moves to `start`, then one segment to the
// parabola's point at every column from fromX to toX.
struct DiagramCurve {
    lk::Point start;
    int fromX;
    int toX;
    Parabola shape;
};

// What one diagram shows.
struct DiagramData {
    lk::Color plotBorder; // outline of the plotting field
    std::span<const lk::Segment> lines;       // straight boundaries
    std::span<const lk::Segment> dottedLines; // auxiliary lines, dotted and thin
    std::span<const DiagramCurve> curves;
    std::span<const lk::PlacedText> texts; // field names, points and lines, beside the axes' labels
    std::span<const char* const> explanation; // the memo's lines
};

class StaticDiagramWindow : public lk::LessonWindow {
public:
    StaticDiagramWindow(const char* className, std::string caption, const DiagramData& data);

    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

    const DiagramData& Diagram() const { return data_; }

    // Size of the drawing.
    static constexpr int kBoxWidth = 500;
    static constexpr int kBoxHeight = 520;
    // Colour of the diagram's lines and curves.
    static constexpr lk::Color kLineColour = lk::hex(0x010000);

private:
    void FormCreate() override;
    void FormPaint();
    void PaintBoxHauptPaint();

    const DiagramData& data_;
};

} // namespace phases
