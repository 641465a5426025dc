// The rasteriser behind the canvas (see raster.h). No toolkit is involved:
// figures become coverage masks, and masks become pixels.
#include "raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

namespace lk::raster {

namespace {

enum : std::uint8_t { mNone = 0, mBrush = 1, mPen = 2 };

// The dash patterns of the styled 1-pixel pens: on, off, on, off ... in pixels.
std::span<const int> dashPattern(PenStyle s)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    switch (s) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    default: return {};
    }
}

// Coverage of one figure over a clipped box of the surface. In copy mode the
// figure is kept as a list of spans (later pen spans simply overwrite brush
// spans); in not-xor mode, where every pixel must be combined exactly once, it
// is a dense grid of cells.
class Mask {
public:
    Mask(const Rect& box, bool dense) : box_(box), dense_(dense)
    {
        if (dense_)
            cells_.assign(static_cast<size_t>(std::max(0, box.width() * box.height())), mNone);
    }
    bool empty() const { return box_.empty(); }
    bool dense() const { return dense_; }
    const Rect& box() const { return box_; }

    void pen(int x, int y) { span(y, x, x + 1, mPen); }
    void brush(int x, int y) { span(y, x, x + 1, mBrush); }
    // Sets x0 <= x < x1 on row y.
    void span(int y, int x0, int x1, std::uint8_t code)
    {
        if (y < box_.top || y >= box_.bottom)
            return;
        x0 = std::max(x0, box_.left);
        x1 = std::min(x1, box_.right);
        if (x1 <= x0)
            return;
        if (!dense_) {
            spans_.push_back({y, x0, x1, code});
            return;
        }
        for (int x = x0; x < x1; ++x) {
            auto& c = cells_[index(x, y)];
            if (code == mPen || c == mNone)
                c = code;
        }
    }
    std::uint8_t at(int x, int y) const { return cells_[index(x, y)]; }
    struct Span {
        int y, x0, x1;
        std::uint8_t code;
    };
    const std::vector<Span>& spans() const { return spans_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>((y - box_.top) * box_.width() + (x - box_.left)); }
    Rect box_;
    bool dense_;
    std::vector<std::uint8_t> cells_;
    std::vector<Span> spans_;
};

// Pixel-centre scanline fill of a polygon (even-odd rule); points in pixel
// units with pixel (x, y) having its centre at (x + 0.5, y + 0.5).
struct PointF {
    double x;
    double y;
};

void fillPolygon(Mask& m, const std::vector<PointF>& pts, std::uint8_t code)
{
    if (pts.size() < 3)
        return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (const auto& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int yStart = std::max(m.box().top, static_cast<int>(std::floor(ymin - 0.5)));
    const int yEnd = std::min(m.box().bottom - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<double> xs;
    for (int y = yStart; y <= yEnd; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const PointF& a = pts[i];
            const PointF& b = pts[(i + 1) % pts.size()];
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc))
                xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // pixels whose centre lies in [xs[i], xs[i+1])
            const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            m.span(y, x0, x1, code);
        }
    }
}

// Pixels whose centres lie inside the ellipse inscribed in [l, r) x [t, b),
// in the rows from yLo up to yHi (the rows a mask can hold).
template <typename F>
void ellipseSpans(double l, double t, double r, double b, F&& out, int yLo = INT_MIN, int yHi = INT_MAX)
{
    const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const int yEnd = std::min(static_cast<int>(std::ceil(b)), yHi);
    for (int y = std::max(static_cast<int>(std::floor(t)), yLo); y < yEnd; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double q = 1.0 - dy * dy;
        if (q < 0)
            continue;
        const double half = rx * std::sqrt(q);
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        const int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
        if (x1 > x0)
            out(y, x0, x1);
    }
}

// Same for a rectangle with elliptical corners of radii rw, rh.
template <typename F>
void roundRectSpans(int l, int t, int r, int b, double rw, double rh, F&& out)
{
    if (r <= l || b <= t)
        return;
    rw = std::min(rw, (r - l) / 2.0);
    rh = std::min(rh, (b - t) / 2.0);
    for (int y = t; y < b; ++y) {
        double inset = 0;
        const double yc = y + 0.5;
        double dy = 0;
        if (rh > 0 && yc < t + rh)
            dy = (t + rh - yc) / rh;
        else if (rh > 0 && yc > b - rh)
            dy = (yc - (b - rh)) / rh;
        if (dy > 0) {
            const double q = 1.0 - dy * dy;
            if (q < 0)
                continue;
            inset = rw * (1.0 - std::sqrt(q));
        }
        const int x0 = static_cast<int>(std::ceil(l + inset - 0.5));
        const int x1 = static_cast<int>(std::ceil(r - inset - 0.5));
        if (x1 > x0)
            out(y, x0, x1);
    }
}

// A ring between an outer and an inner region given by span functions.
void ringFromSpans(Mask& m, const std::vector<std::array<int, 3>>& outer, const std::vector<std::array<int, 3>>& inner)
{
    size_t j = 0;
    for (const auto& o : outer) {
        while (j < inner.size() && inner[j][0] < o[0])
            ++j;
        if (j < inner.size() && inner[j][0] == o[0]) {
            m.span(o[0], o[1], std::min(o[2], inner[j][1]), mPen);
            m.span(o[0], std::max(o[1], inner[j][2]), o[2], mPen);
        } else {
            m.span(o[0], o[1], o[2], mPen);
        }
    }
}

// 1-pixel line from a to b without the end point, with the pen's dash pattern.
void thinLine(Mask& m, Point a, Point b, PenStyle style)
{
    const auto pattern = dashPattern(style);
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int stepX = a.x < b.x ? 1 : -1, stepY = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    size_t seg = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    while (!(x == b.x && y == b.y)) {
        if (pattern.empty() || seg % 2 == 0)
            m.pen(x, y);
        if (!pattern.empty() && --left == 0) {
            seg = (seg + 1) % pattern.size();
            left = pattern[seg];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void disc(Mask& m, double cx, double cy, double r)
{
    ellipseSpans(cx - r, cy - r, cx + r, cy + r, [&](int y, int x0, int x1) { m.span(y, x0, x1, mPen); });
}

// Wide line: a band of the pen's width around the segment between the pixel
// centres, with round ends so that joined segments leave no notches.
void wideSegment(Mask& m, PointF a, PointF b, int width, bool roundEnds)
{
    const double w = width / 2.0;
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len > 0) {
        const double nx = -(b.y - a.y) / len * w, ny = (b.x - a.x) / len * w;
        fillPolygon(m, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, mPen);
    }
    if (roundEnds) {
        disc(m, a.x, a.y, w);
        disc(m, b.x, b.y, w);
    }
}

void wideLine(Mask& m, Point a, Point b, int width, PenStyle style)
{
    const PointF pa{a.x + 0.5, a.y + 0.5}, pb{b.x + 0.5, b.y + 0.5};
    const auto pattern = dashPattern(style);
    if (pattern.empty()) {
        wideSegment(m, pa, pb, width, true);
        return;
    }
    // Dashes scale with the pen width and have flat ends.
    const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
    if (len <= 0)
        return;
    const double ux = (pb.x - pa.x) / len, uy = (pb.y - pa.y) / len;
    double pos = 0;
    size_t seg = 0;
    while (pos < len) {
        const double piece = pattern[seg] * static_cast<double>(width);
        const double end = std::min(len, pos + piece);
        if (seg % 2 == 0)
            wideSegment(m, {pa.x + ux * pos, pa.y + uy * pos}, {pa.x + ux * end, pa.y + uy * end}, width, false);
        pos = end;
        seg = (seg + 1) % pattern.size();
    }
}

Rect boundsOf(std::span<const Point> pts)
{
    Rect r{pts[0].x, pts[0].y, pts[0].x + 1, pts[0].y + 1};
    for (const auto& p : pts) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
    }
    return r;
}

Rect grown(const Rect& r, int d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }

Rect normalised(int x1, int y1, int x2, int y2) { return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}; }

// Outer and inner boxes of a figure's outline for a pen of width w: the
// outline is centred on the figure's edge pixels.
struct Frame {
    int ol, ot, orr, ob; // outer
    int il, it, ir, ib;  // inner
};

Frame frameFor(const Rect& r, int w)
{
    const int h = w / 2;
    return {r.left - h, r.top - h, r.right - 1 - h + w, r.bottom - 1 - h + w,
            r.left - h + w, r.top - h + w, r.right - 1 - h, r.bottom - 1 - h};
}

template <typename SpanFn>
std::vector<std::array<int, 3>> collect(SpanFn&& fn)
{
    std::vector<std::array<int, 3>> v;
    fn([&](int y, int x0, int x1) { v.push_back({y, x0, x1}); });
    return v;
}

// A mask over the figure's bounds, clipped to the clip rectangle and the buffer.
Mask makeMask(const Bitmap& bm, const Rect& clip, const Rect& bounds, bool dense)
{
    return Mask(bounds.intersected(clip).intersected({0, 0, bm.width, bm.height}), dense);
}

// The mask of a figure in the box r: its outline may reach a pen width beyond r.
Mask boxMask(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen)
{
    return makeMask(bm, clip, grown(r, std::max(1, pen.Width)), pen.Mode == pmNotXor);
}

// Puts a figure's mask into the pixels: the brush where the mask says brush
// (only every eighth diagonal with the hatch brush), the pen where it says pen.
Rect apply(const Bitmap& bm, const Mask& m, const Pen& pen, const Brush& brush)
{
    if (m.empty())
        return {};
    const std::uint32_t penC = pixelOf(pen.Color);
    const std::uint32_t brushC = pixelOf(brush.Color);
    const bool notXor = pen.Mode == pmNotXor;
    const bool hatch = brush.Style == bsBDiagonal;
    const Rect& b = m.box();
    if (!m.dense()) {
        // Copy mode: brush spans first, then the pen over them.
        for (std::uint8_t pass : {mBrush, mPen}) {
            const std::uint32_t c = pass == mPen ? penC : brushC;
            for (const auto& sp : m.spans()) {
                if (sp.code != pass)
                    continue;
                std::uint32_t* row = bm.row(sp.y);
                for (int x = sp.x0; x < sp.x1; ++x)
                    if (pass == mPen || !hatch || ((x + sp.y) & 7) == 7)
                        row[x] = c;
            }
        }
        return b;
    }
    for (int y = b.top; y < b.bottom; ++y) {
        std::uint32_t* row = bm.row(y);
        for (int x = b.left; x < b.right; ++x) {
            const auto code = m.at(x, y);
            if (code == mNone)
                continue;
            std::uint32_t c;
            if (code == mPen) {
                c = penC;
            } else {
                if (hatch && ((x + y) & 7) != 7)
                    continue; // gaps of the hatch stay transparent
                c = brushC;
            }
            row[x] = notXor ? (0xFF000000u | (~(c ^ row[x]) & 0x00FFFFFFu)) : c;
        }
    }
    return b;
}

// The outline ring of an ellipse for a pen of width w.
void ellipseRing(Mask& m, const Rect& r, int w)
{
    const Frame f = frameFor(r, w);
    // Only the rows the mask holds: a large ring is mostly outside it.
    const int top = m.box().top, bottom = m.box().bottom;
    auto outer = collect([&](auto out) { ellipseSpans(f.ol, f.ot, f.orr, f.ob, out, top, bottom); });
    auto inner = collect([&](auto out) { ellipseSpans(f.il, f.it, f.ir, f.ib, out, top, bottom); });
    ringFromSpans(m, outer, inner);
}

// One line of a figure's outline, 1-pixel (dashed) or wide.
void outlineSegment(Mask& m, Point a, Point b, const Pen& pen)
{
    const int w = std::max(1, pen.Width);
    if (w <= 1)
        thinLine(m, a, b, pen.Style);
    else
        wideLine(m, a, b, w, pen.Style);
}

} // namespace

Rect line(const Bitmap& bm, const Rect& clip, Point a, Point b, const Pen& pen)
{
    if (pen.Style == psClear)
        return {};
    Mask m = makeMask(bm, clip, grown(normalised(a.x, a.y, b.x + 1, b.y + 1), pen.Width + 1), pen.Mode == pmNotXor);
    if (m.empty())
        return {};
    if (pen.Width <= 1)
        thinLine(m, a, b, pen.Style);
    else
        wideLine(m, a, b, pen.Width, pen.Style);
    return apply(bm, m, pen, Brush{});
}

Rect rectangle(const Bitmap& bm, const Rect& clip, const Rect& rect, const Pen& pen, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen);
    if (m.empty())
        return {};
    if (brush.Style != bsClear)
        for (int y = r.top; y < r.bottom; ++y)
            m.span(y, r.left, r.right, mBrush);
    if (pen.Style != psClear) {
        if (pen.Style == psSolid || w > 1) {
            const Frame f = frameFor(r, w);
            for (int y = f.ot; y < f.ob; ++y) {
                if (y < f.it || y >= f.ib)
                    m.span(y, f.ol, f.orr, mPen);
                else {
                    m.span(y, f.ol, f.il, mPen);
                    m.span(y, f.ir, f.orr, mPen);
                }
            }
        } else {
            const Point p[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
            for (int i = 0; i < 4; ++i)
                thinLine(m, p[i], p[(i + 1) % 4], pen.Style);
        }
    }
    return apply(bm, m, pen, brush);
}

Rect ellipse(const Bitmap& bm, const Rect& clip, const Rect& rect, const Pen& pen, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen);
    if (m.empty())
        return {};
    if (brush.Style != bsClear)
        ellipseSpans(r.left, r.top, r.right, r.bottom, [&](int y, int a, int b) { m.span(y, a, b, mBrush); });
    if (pen.Style != psClear)
        ellipseRing(m, r, w);
    return apply(bm, m, pen, brush);
}

Rect roundRect(const Bitmap& bm, const Rect& clip, const Rect& rect, int cornerWidth, int cornerHeight, const Pen& pen,
               const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen);
    if (m.empty())
        return {};
    const double rw = cornerWidth / 2.0, rh = cornerHeight / 2.0;
    if (brush.Style != bsClear)
        roundRectSpans(r.left, r.top, r.right, r.bottom, rw, rh, [&](int y, int a, int b) { m.span(y, a, b, mBrush); });
    if (pen.Style != psClear) {
        const Frame f = frameFor(r, w);
        const double d = (w - w / 2);
        auto outer = collect([&](auto out) { roundRectSpans(f.ol, f.ot, f.orr, f.ob, rw + w / 2, rh + w / 2, out); });
        auto inner = collect([&](auto out) { roundRectSpans(f.il, f.it, f.ir, f.ib, std::max(0.0, rw - d), std::max(0.0, rh - d), out); });
        ringFromSpans(m, outer, inner);
    }
    return apply(bm, m, pen, brush);
}

Rect arc(const Bitmap& bm, const Rect& clip, const Rect& rect, Point from, Point to, const Pen& pen)
{
    if (pen.Style == psClear)
        return {};
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask ring = makeMask(bm, clip, grown(r, w), true);
    if (ring.empty())
        return {};
    ellipseRing(ring, r, w);

    // Keep the ring pixels whose direction from the centre lies on the
    // counter-clockwise way from the start direction to the end direction
    // (angles measured with y upwards, as the screen shows them).
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    constexpr double twoPi = 2 * std::numbers::pi;
    auto angle = [&](double px, double py) {
        double a = std::atan2(-(py - cy), px - cx);
        return a < 0 ? a + twoPi : a;
    };
    const double a1 = angle(from.x, from.y), a2 = angle(to.x, to.y);
    double sweep = a2 - a1;
    if (sweep <= 0)
        sweep += twoPi;
    Mask m(ring.box(), pen.Mode == pmNotXor);
    for (int y = ring.box().top; y < ring.box().bottom; ++y)
        for (int x = ring.box().left; x < ring.box().right; ++x) {
            if (ring.at(x, y) != mPen)
                continue;
            double d = angle(x + 0.5, y + 0.5) - a1;
            if (d < 0)
                d += twoPi;
            if (d <= sweep)
                m.pen(x, y);
        }
    return apply(bm, m, pen, Brush{});
}

Rect polygon(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen, const Brush& brush)
{
    if (points.empty())
        return {};
    const int w = std::max(1, pen.Width);
    Mask m = makeMask(bm, clip, grown(boundsOf(points), w), pen.Mode == pmNotXor);
    if (m.empty())
        return {};
    if (brush.Style != bsClear) {
        std::vector<PointF> fp;
        for (const auto& p : points)
            fp.push_back({p.x + 0.5, p.y + 0.5});
        fillPolygon(m, fp, mBrush);
    }
    if (pen.Style != psClear) {
        for (size_t i = 0; i < points.size(); ++i)
            outlineSegment(m, points[i], points[(i + 1) % points.size()], pen);
        if (points.size() == 1 && w <= 1)
            m.pen(points[0].x, points[0].y);
    }
    return apply(bm, m, pen, brush);
}

Rect polyline(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen)
{
    if (pen.Style == psClear || points.size() < 2)
        return {};
    const int w = std::max(1, pen.Width);
    Mask m = makeMask(bm, clip, grown(boundsOf(points), w), pen.Mode == pmNotXor);
    if (m.empty())
        return {};
    for (size_t i = 0; i + 1 < points.size(); ++i)
        outlineSegment(m, points[i], points[i + 1], pen);
    return apply(bm, m, pen, Brush{});
}

Rect fillRect(const Bitmap& bm, const Rect& clip, const Rect& rect, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    if (brush.Style == bsClear)
        return {};
    Mask m = makeMask(bm, clip, r, false);
    if (m.empty())
        return {};
    for (int y = r.top; y < r.bottom; ++y)
        m.span(y, r.left, r.right, mBrush);
    return apply(bm, m, Pen{}, brush);
}

} // namespace lk::raster
