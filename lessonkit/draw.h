// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing vocabulary of the lessons, above the canvas: texts, lines and
// point lists kept as tables and drawn in one call, in plain pixels or in the
// 800 x 600 design units of a window that scales with the screen, and
// arrowheads. Pens and brushes are set in one statement:
//     c.Pen = {lk::clRed, 2};           // solid, copy mode
//     c.Brush = {lk::clYellow};         // solid
// (assigning a whole pen also resets its style and mode; set a single field
// where the rest must stay as it is).
#pragma once

#include "canvas.h"
#include "types.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace lk {

class Form;

// A text with its top-left corner at (x, y).
struct PlacedText {
    int x;
    int y;
    const char* text;
};

// A line from (x1, y1) to (x2, y2); as on the canvas the end point is not drawn.
struct Segment {
    int x1;
    int y1;
    int x2;
    int y2;
};

// From table units to pixels: design units times the window's factors, rounded
// half to even (Form::sx, Form::sy). The default is plain pixels.
struct Scaling {
    double x = 1.0;
    double y = 1.0;
    int sx(double v) const { return Round(x * v); }
    int sy(double v) const { return Round(y * v); }
    Point operator()(Point p) const { return {sx(p.x), sy(p.y)}; }
};
// The scaling of a window's design units.
Scaling ScalingOf(const Form& form);

// One line with the canvas's pen; the pen position ends at (x2, y2).
void Line(Canvas& c, int x1, int y1, int x2, int y2);
void Line(Canvas& c, Point from, Point to);
// Every line of a table, in order.
void Lines(Canvas& c, std::span<const Segment> segments, const Scaling& scaling = {});
// Every text of a table with the canvas's font, in order.
void Texts(Canvas& c, std::span<const PlacedText> texts, const Scaling& scaling = {});

// A table of points in pixels.
std::vector<Point> Scaled(std::span<const Point> points, const Scaling& scaling);
template <std::size_t N>
std::array<Point, N> Scaled(const Point (&points)[N], const Scaling& scaling)
{
    std::array<Point, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = scaling(points[i]);
    return out;
}

// Where an arrowhead points.
enum class Towards { Up, Down, Left, Right };
// A filled triangle with its tip at `tip`, `length` pixels long and
// 2 x `halfWidth` wide at its base, in the canvas's pen and brush.
void ArrowHead(Canvas& c, Point tip, Towards direction, int length, int halfWidth);

} // namespace lk
