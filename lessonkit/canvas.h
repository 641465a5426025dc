// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the lessons draw on: a canvas with its own pen, brush,
// font and pen position, drawing into the window's persistent picture.
//
// A canvas belongs either to a window (its whole client area) or to a paint
// box (an origin offset and a clip rectangle inside the window's picture), so
// every canvas of a window draws into the same pixels. Drawing may happen at
// any time (timers, menu commands, mouse moves), not only while painting, and
// shows on the screen at once.
//
// Pixel conventions: a line does not draw its end point; rectangles and
// ellipses exclude their right and bottom edges; text is always drawn as plain
// glyphs with its top-left corner at the given point, never combined by the pen
// mode and never with a background; in pmNotXor mode every pixel of a shape
// (fill and outline together, each pixel once) becomes
// not (drawing colour xor background), so drawing a figure twice restores the
// picture and a black figure inverts what lies below it.
#pragma once

#include "picture.h"
#include "types.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace lk {

enum PenStyle { psSolid, psDash, psDot, psDashDot, psClear };
enum PenMode { pmCopy, pmNotXor };
enum BrushStyle { bsSolid, bsClear, bsBDiagonal };

struct Pen {
    lk::Color Color = clBlack;
    int Width = 1;
    PenStyle Style = psSolid;
    PenMode Mode = pmCopy;
};

struct Brush {
    lk::Color Color = clWhite;
    BrushStyle Style = bsSolid;
};

// A font by face name, pixel height, weight and colour. An empty name means the
// toolkit's default face.
struct Font {
    std::string Name;
    int Height = 13;
    bool Bold = false;
    lk::Color Color = clBlack;
    friend bool operator==(const Font&, const Font&) = default;
};

class CanvasHost;

class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    lk::Pen Pen;
    lk::Brush Brush;
    lk::Font Font;
    Point PenPos;

    void MoveTo(int x, int y) { PenPos = {x, y}; }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // Elliptical arc of the ellipse in (x1, y1)-(x2, y2), running counter-clockwise
    // (as seen on the screen) from the direction of (x3, y3) to that of (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(std::span<const Point> points);
    void Polygon(std::initializer_list<Point> points) { Polygon(std::span<const Point>(points.begin(), points.size())); }
    void Polyline(std::span<const Point> points);
    void Polyline(std::initializer_list<Point> points) { Polyline(std::span<const Point>(points.begin(), points.size())); }
    // Fills with the brush, no outline, always in copy mode.
    void FillRect(const Rect& r);
    void TextOut(int x, int y, const std::string& text);
    // Text with its top-left corner at (x, y), clipped to r.
    void TextRect(const Rect& r, int x, int y, const std::string& text);
    Point TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).x; }
    int TextHeight(const std::string& text) { return TextExtent(text).y; }
    // Copies a picture with its top-left corner at (x, y). Masked pixels take
    // `background` unless it is clNone, in which case they leave the canvas as it is.
    void Draw(int x, int y, const Picture& picture, Color background);

    // Colour of the pixel at (x, y) as it shows now, or clNone outside the canvas.
    Color Pixel(int x, int y) const;

private:
    friend class Form;
    friend class PaintBox;
    CanvasHost* host_ = nullptr; // set by the owning window or paint box
};

} // namespace lk
