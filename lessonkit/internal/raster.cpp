// SPDX-License-Identifier: GPL-3.0-or-later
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

// ---------------------------------------------------------------- styled outlines

// Whether a point `along` pixels from the start of a figure's outline lies on
// a dash of the pattern, the pattern's pieces being `scale` times as long.
bool onDash(std::span<const int> pattern, double along, double scale)
{
    double period = 0;
    for (int piece : pattern)
        period += piece * scale;
    double pos = std::fmod(along, period);
    if (pos < 0)
        pos += period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const double piece = pattern[i] * scale;
        if (pos < piece)
            return i % 2 == 0;
        pos -= piece;
    }
    return false;
}

// A pixel of a solid outline and how far along the figure it lies.
struct OutlinePixel {
    int x, y;
    double along;
};

// Puts the pixels of a solid outline that fall on the pen's dashes into the
// mask, as lines do: a 1-pixel pen counts pixels along the outline (so a
// dotted circle shows the same three-on, three-off dots as a dotted line); a
// wide pen measures the outline's length, its pieces as many times longer as
// the pen is wide.
void dashOutline(Mask& m, std::vector<OutlinePixel>& pixels, int width, PenStyle style)
{
    const auto pattern = dashPattern(style);
    if (width <= 1) {
        std::stable_sort(pixels.begin(), pixels.end(),
                         [](const OutlinePixel& a, const OutlinePixel& b) { return a.along < b.along; });
        for (size_t i = 0; i < pixels.size(); ++i)
            if (onDash(pattern, static_cast<double>(i), 1.0))
                m.pen(pixels[i].x, pixels[i].y);
        return;
    }
    for (const OutlinePixel& p : pixels)
        if (onDash(pattern, p.along, width))
            m.pen(p.x, p.y);
}

// Lengths along an ellipse's outline: the middle line of the pen's ring, an
// ellipse of radii a, b around (cx, cy), measured counter-clockwise (as the
// screen shows it) from a start direction.
class EllipseLength {
public:
    EllipseLength(const Rect& r, int w, double startAngle)
    {
        const Frame f = frameFor(r, w);
        cx_ = (f.ol + f.orr) / 2.0;
        cy_ = (f.ot + f.ob) / 2.0;
        a_ = std::max(0.5, ((f.orr - f.ol) + (f.ir - f.il)) / 4.0);
        b_ = std::max(0.5, ((f.ob - f.ot) + (f.ib - f.it)) / 4.0);
        // The length from angle 0 at kSteps points of the parameter, by the trapezoid rule.
        const int n = kSteps;
        table_.resize(static_cast<size_t>(n) + 1);
        table_[0] = 0;
        auto speed = [&](double t) { return std::hypot(a_ * std::sin(t), b_ * std::cos(t)); };
        const double dt = kTwoPi / n;
        for (int k = 1; k <= n; ++k)
            table_[static_cast<size_t>(k)] = table_[static_cast<size_t>(k) - 1] + (speed((k - 1) * dt) + speed(k * dt)) * dt / 2;
        start_ = fromZero(parameterOf(std::cos(startAngle), std::sin(startAngle)));
    }
    // The length from the start direction to the pixel (x, y).
    double along(int x, int y) const
    {
        double s = fromZero(parameterOf(x + 0.5 - cx_, -(y + 0.5 - cy_))) - start_;
        return s < 0 ? s + table_.back() : s;
    }

private:
    static constexpr int kSteps = 1024;
    static constexpr double kTwoPi = 2 * std::numbers::pi;
    // The parameter t of the point (a cos t, b sin t) in the direction (u, v), y upwards.
    double parameterOf(double u, double v) const
    {
        const double t = std::atan2(v / b_, u / a_);
        return t < 0 ? t + kTwoPi : t;
    }
    double fromZero(double t) const
    {
        const double k = t / kTwoPi * kSteps;
        const int i = std::clamp(static_cast<int>(k), 0, kSteps - 1);
        const double f = k - i;
        return table_[static_cast<size_t>(i)] * (1 - f) + table_[static_cast<size_t>(i) + 1] * f;
    }
    double cx_, cy_, a_, b_;
    double start_ = 0;
    std::vector<double> table_;
};

// The pixels of an ellipse's whole solid ring for a pen of width w, with their
// lengths along it. The whole ring, not only what the clip shows, so that a
// 1-pixel pen counts its dots the same way whatever part is redrawn (a very
// large figure keeps to the rows of `rows`).
std::vector<OutlinePixel> ellipseOutline(const Rect& r, int w, const EllipseLength& length, const Rect& rows)
{
    Rect box = grown(r, w);
    if (box.height() > 8192)
        box = {box.left, std::max(box.top, rows.top), box.right, std::min(box.bottom, rows.bottom)};
    Mask ring(box, false);
    ellipseRing(ring, r, w);
    std::vector<OutlinePixel> pixels;
    for (const auto& sp : ring.spans())
        for (int x = sp.x0; x < sp.x1; ++x)
            pixels.push_back({x, sp.y, length.along(x, sp.y)});
    return pixels;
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
    if (pen.Style == psSolid) {
        const Frame f = frameFor(r, w);
        for (int y = f.ot; y < f.ob; ++y) {
            if (y < f.it || y >= f.ib)
                m.span(y, f.ol, f.orr, mPen);
            else {
                m.span(y, f.ol, f.il, mPen);
                m.span(y, f.ir, f.orr, mPen);
            }
        }
    } else if (pen.Style != psClear && w <= 1) {
        // Each side a dashed line from its corner, clockwise from the top left.
        const Point p[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        for (int i = 0; i < 4; ++i)
            thinLine(m, p[i], p[(i + 1) % 4], pen.Style);
    } else if (pen.Style != psClear) {
        // A wide pen: the solid frame cut into the dashes of its four sides,
        // each side measured from its corner as the 1-pixel pen does, so every
        // corner starts with a dash.
        const auto pattern = dashPattern(pen.Style);
        const Frame f = frameFor(r, w);
        const int right = r.right - 1, bottom = r.bottom - 1;
        auto dash = [&](int along, int length) { return onDash(pattern, std::clamp(along, 0, length), w); };
        for (int y = std::max(f.ot, m.box().top); y < std::min(f.ob, m.box().bottom); ++y)
            for (int x = std::max(f.ol, m.box().left); x < std::min(f.orr, m.box().right); ++x) {
                const bool top = y < f.it, bot = y >= f.ib, lft = x < f.il, rgt = x >= f.ir;
                if ((top && dash(x - r.left, right - r.left)) || (rgt && dash(y - r.top, bottom - r.top)) ||
                    (bot && dash(right - x, right - r.left)) || (lft && dash(bottom - y, bottom - r.top)))
                    m.pen(x, y);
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
    if (pen.Style == psSolid) {
        ellipseRing(m, r, w);
    } else if (pen.Style != psClear) {
        const EllipseLength length(r, w, 0.0);
        auto outline = ellipseOutline(r, w, length, m.box());
        dashOutline(m, outline, w, pen.Style);
    }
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
    Mask m = makeMask(bm, clip, grown(r, w), pen.Mode == pmNotXor);
    if (m.empty())
        return {};

    // The ring pixels whose direction from the centre lies on the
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
    auto onArc = [&](int x, int y) {
        double d = angle(x + 0.5, y + 0.5) - a1;
        if (d < 0)
            d += twoPi;
        return d <= sweep;
    };

    if (pen.Style == psSolid) {
        Mask ring(m.box(), true);
        ellipseRing(ring, r, w);
        for (int y = ring.box().top; y < ring.box().bottom; ++y)
            for (int x = ring.box().left; x < ring.box().right; ++x)
                if (ring.at(x, y) == mPen && onArc(x, y))
                    m.pen(x, y);
    } else {
        // Dashes are counted from the start of the arc.
        const EllipseLength length(r, w, a1);
        auto outline = ellipseOutline(r, w, length, m.box());
        std::erase_if(outline, [&](const OutlinePixel& p) { return !onArc(p.x, p.y); });
        dashOutline(m, outline, w, pen.Style);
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
