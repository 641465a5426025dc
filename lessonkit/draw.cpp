// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw.h"

#include "form.h"

namespace lk {

// The window's ScaleX and ScaleY become the factors, so tables get the same half-to-even rounding
// as Form::sx and Form::sy.
Scaling ScalingOf(const Form& form) { return {form.ScaleX, form.ScaleY}; }

void Line(Canvas& c, int x1, int y1, int x2, int y2)
{
    // Moving first makes the line independent of where the pen last stood.
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Line(Canvas& c, Point from, Point to) { Line(c, from.x, from.y, to.x, to.y); }

void Lines(Canvas& c, std::span<const Segment> segments, const Scaling& scaling)
{
    // Each end point is scaled separately: with factors 1.28, (100, 50) becomes (128, 64).
    for (const Segment& s : segments)
        Line(c, scaling.sx(s.x1), scaling.sy(s.y1), scaling.sx(s.x2), scaling.sy(s.y2));
}

void Texts(Canvas& c, std::span<const PlacedText> texts, const Scaling& scaling)
{
    for (const PlacedText& t : texts)
        c.TextOut(scaling.sx(t.x), scaling.sy(t.y), t.text);
}

std::vector<Point> Scaled(std::span<const Point> points, const Scaling& scaling)
{
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points)
        out.push_back(scaling(p));
    return out;
}

void ArrowHead(Canvas& c, Point tip, Towards direction, int length, int halfWidth)
{
    // The tip comes first, then both base corners `length` pixels behind it; Down with tip (50,
    // 100), length 10, halfWidth 4 gives base (46, 90) and (54, 90).
    switch (direction) {
    case Towards::Down:
        c.Polygon({tip, {tip.x - halfWidth, tip.y - length}, {tip.x + halfWidth, tip.y - length}});
        break;
    case Towards::Up:
        c.Polygon({tip, {tip.x + halfWidth, tip.y + length}, {tip.x - halfWidth, tip.y + length}});
        break;
    case Towards::Left:
        c.Polygon({tip, {tip.x + length, tip.y - halfWidth}, {tip.x + length, tip.y + halfWidth}});
        break;
    case Towards::Right:
        c.Polygon({tip, {tip.x - length, tip.y - halfWidth}, {tip.x - length, tip.y + halfWidth}});
        break;
    }
}

} // namespace lk
