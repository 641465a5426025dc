// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's figures rasterised into a plain pixel buffer, without any
// toolkit: lines, rectangles, ellipses, rounded rectangles, arcs, polygons,
// polylines and brush fills, in copy or not-xor mode.
//
// Every figure is first collected into a small coverage mask (each pixel:
// untouched, brush or pen), then applied to the pixels in one pass. That keeps
// the pixel rules exact and lets not-xor combine every pixel of a figure
// exactly once, whatever overlaps inside it. The rules: a line does not draw
// its end point; rectangles and ellipses exclude their right and bottom edges;
// in not-xor mode a pixel becomes not (drawing colour xor pixel).
//
// Dashed, dotted and dash-dotted pens cut the outline of lines, rectangles,
// ellipses and arcs into the same pattern: a 1-pixel pen counts pixels along
// the outline (a dot is three pixels, a gap three), a wide pen stretches the
// pattern by its width. A line's pattern starts at its first point, a
// rectangle's at each corner (clockwise from the top left), an ellipse's at
// its rightmost point and an arc's at its start, running counter-clockwise.
// Rounded rectangles are always outlined solid.
//
// Coordinates are the buffer's; drawing is clipped to `clip` and the buffer.
// Each function returns the rectangle it may have changed (empty if none).
#pragma once

#include "../canvas.h"
#include "../types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lk::raster {

struct Figure;

// Takes figures instead of drawing them (see Bitmap::recorder).
class Recorder {
public:
    virtual ~Recorder() = default;
    virtual void figure(Figure&& f) = 0;
};

// Pixels as 0xAARRGGBB words; every pixel written gets alpha 0xFF.
struct Bitmap {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels from the start of one row to the next
    // When set, the figures below are handed to it with their arguments and
    // not drawn (they return an empty rectangle); Figure::draw draws them later.
    Recorder* recorder = nullptr;
    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// The pixel word of a colour (alpha 0xFF).
constexpr std::uint32_t pixelOf(Color c) { return 0xFF000000u | toRRGGBB(c); }

// From the pen position a to b, b itself left out.
Rect line(const Bitmap& bm, const Rect& clip, Point a, Point b, const Pen& pen);
// Rectangle, ellipse and rounded rectangle in the box r (corners in any order):
// filled with the brush, outlined with the pen.
Rect rectangle(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen, const Brush& brush);
Rect ellipse(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen, const Brush& brush);
Rect roundRect(const Bitmap& bm, const Rect& clip, const Rect& r, int cornerWidth, int cornerHeight, const Pen& pen,
               const Brush& brush);
// The outline of the ellipse in r, counter-clockwise (as seen on the screen)
// from the direction of `from` to that of `to`.
Rect arc(const Bitmap& bm, const Rect& clip, const Rect& r, Point from, Point to, const Pen& pen);
// A closed figure, filled (even-odd) and outlined.
Rect polygon(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen, const Brush& brush);
// Lines joining the points; the last point left out.
Rect polyline(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen);
// The brush over r, always in copy mode.
Rect fillRect(const Bitmap& bm, const Rect& clip, const Rect& r, const Brush& brush);

// One call of the functions above with its arguments.
struct Figure {
    enum Kind : std::uint8_t { kLine, kRectangle, kEllipse, kRoundRect, kArc, kPolygon, kPolyline, kFillRect };
    Kind kind = kLine;
    Rect clip;
    Rect box;          // rectangle, ellipse, round rectangle, arc, fill
    Point a, b;        // the line's ends, the arc's directions
    int cornerW = 0;   // round rectangle
    int cornerH = 0;
    Pen pen;
    Brush brush;
    std::vector<Point> points; // polygon, polyline

    // Whether both draw exactly the same pixels: the same call with the same arguments.
    bool operator==(const Figure& o) const;
    // Draws it into bm (whose recorder is not used).
    Rect draw(const Bitmap& bm) const;
};

} // namespace lk::raster
