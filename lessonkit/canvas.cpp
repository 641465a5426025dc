// Rasterisation of the canvas operations. Shapes are first collected into a
// small coverage mask (each pixel: untouched, brush or pen), then applied to
// the surface in one pass. That keeps the pixel rules exact and lets pmNotXor
// combine every pixel of a figure exactly once, whatever overlaps inside it.
#include "canvas.h"

#include "internal/qt_bridge.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lk {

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

// Pixels whose centres lie inside the ellipse inscribed in [l, r) x [t, b).
template <typename F>
void ellipseSpans(double l, double t, double r, double b, F&& out)
{
    const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    for (int y = static_cast<int>(std::floor(t)); y < static_cast<int>(std::ceil(b)); ++y) {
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

} // namespace

struct Canvas::Shape {
    Mask mask;
    bool usesPen;
};

void Canvas::apply(const Shape& shape)
{
    Surface* s = host_->surface();
    const Mask& m = shape.mask;
    if (!s || m.empty())
        return;
    const QRgb penC = toQRgb(Pen.Color);
    const QRgb brushC = toQRgb(Brush.Color);
    const bool notXor = Pen.Mode == pmNotXor;
    const bool hatch = Brush.Style == bsBDiagonal;
    const Rect& b = m.box();
    if (!m.dense()) {
        // Copy mode: brush spans first, then the pen over them.
        for (std::uint8_t pass : {mBrush, mPen}) {
            const QRgb c = 0xFF000000u | (pass == mPen ? penC : brushC);
            for (const auto& sp : m.spans()) {
                if (sp.code != pass)
                    continue;
                auto* row = reinterpret_cast<QRgb*>(s->image.scanLine(sp.y));
                for (int x = sp.x0; x < sp.x1; ++x)
                    if (pass == mPen || !hatch || ((x + sp.y) & 7) == 7)
                        row[x] = c;
            }
        }
        s->changed(b);
        return;
    }
    for (int y = b.top; y < b.bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(s->image.scanLine(y));
        for (int x = b.left; x < b.right; ++x) {
            const auto code = m.at(x, y);
            if (code == mNone)
                continue;
            QRgb c;
            if (code == mPen) {
                c = penC;
            } else {
                if (hatch && ((x + y) & 7) != 7)
                    continue; // gaps of the hatch stay transparent
                c = brushC;
            }
            row[x] = notXor ? (0xFF000000u | (~(c ^ row[x]) & 0x00FFFFFFu)) : (0xFF000000u | c);
        }
    }
    s->changed(b);
}

// Helper macro-free builder: a mask over the clipped bounds of the figure.
static Mask makeMask(CanvasHost* host, const Rect& localBounds, bool dense)
{
    const Rect cr = host->canvasRect();
    return Mask(localBounds.translated(cr.left, cr.top).intersected(host->clipRect()), dense);
}

void Canvas::LineTo(int x, int y)
{
    const Point a = PenPos, b{x, y};
    PenPos = b;
    if (Pen.Style == psClear)
        return;
    const Rect cr = host_->canvasRect();
    const Point sa{a.x + cr.left, a.y + cr.top}, sb{b.x + cr.left, b.y + cr.top};
    Shape sh{makeMask(host_, grown(normalised(a.x, a.y, b.x + 1, b.y + 1), Pen.Width + 1), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    if (Pen.Width <= 1)
        thinLine(sh.mask, sa, sb, Pen.Style);
    else
        wideLine(sh.mask, sa, sb, Pen.Width, Pen.Style);
    apply(sh);
}

namespace {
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
} // namespace

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Rect r = normalised(x1, y1, x2, y2);
    const int w = std::max(1, Pen.Width);
    Shape sh{makeMask(host_, grown(r, w), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect sr = r.translated(cr.left, cr.top);
    if (Brush.Style != bsClear)
        for (int y = sr.top; y < sr.bottom; ++y)
            sh.mask.span(y, sr.left, sr.right, mBrush);
    if (Pen.Style != psClear) {
        if (Pen.Style == psSolid || w > 1) {
            const Frame f = frameFor(sr, w);
            for (int y = f.ot; y < f.ob; ++y) {
                if (y < f.it || y >= f.ib)
                    sh.mask.span(y, f.ol, f.orr, mPen);
                else {
                    sh.mask.span(y, f.ol, f.il, mPen);
                    sh.mask.span(y, f.ir, f.orr, mPen);
                }
            }
        } else {
            const Point p[] = {{sr.left, sr.top}, {sr.right - 1, sr.top}, {sr.right - 1, sr.bottom - 1}, {sr.left, sr.bottom - 1}};
            for (int i = 0; i < 4; ++i)
                thinLine(sh.mask, p[i], p[(i + 1) % 4], Pen.Style);
        }
    }
    apply(sh);
}

namespace {
template <typename SpanFn>
std::vector<std::array<int, 3>> collect(SpanFn&& fn)
{
    std::vector<std::array<int, 3>> v;
    fn([&](int y, int x0, int x1) { v.push_back({y, x0, x1}); });
    return v;
}
} // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const Rect r = normalised(x1, y1, x2, y2);
    const int w = std::max(1, Pen.Width);
    Shape sh{makeMask(host_, grown(r, w), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect sr = r.translated(cr.left, cr.top);
    if (Brush.Style != bsClear)
        ellipseSpans(sr.left, sr.top, sr.right, sr.bottom, [&](int y, int a, int b) { sh.mask.span(y, a, b, mBrush); });
    if (Pen.Style != psClear) {
        const Frame f = frameFor(sr, w);
        auto outer = collect([&](auto out) { ellipseSpans(f.ol, f.ot, f.orr, f.ob, out); });
        auto inner = collect([&](auto out) { ellipseSpans(f.il, f.it, f.ir, f.ib, out); });
        ringFromSpans(sh.mask, outer, inner);
    }
    apply(sh);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const Rect r = normalised(x1, y1, x2, y2);
    const int w = std::max(1, Pen.Width);
    Shape sh{makeMask(host_, grown(r, w), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect sr = r.translated(cr.left, cr.top);
    const double rw = cornerWidth / 2.0, rh = cornerHeight / 2.0;
    if (Brush.Style != bsClear)
        roundRectSpans(sr.left, sr.top, sr.right, sr.bottom, rw, rh, [&](int y, int a, int b) { sh.mask.span(y, a, b, mBrush); });
    if (Pen.Style != psClear) {
        const Frame f = frameFor(sr, w);
        const double d = (w - w / 2);
        auto outer = collect([&](auto out) { roundRectSpans(f.ol, f.ot, f.orr, f.ob, rw + w / 2, rh + w / 2, out); });
        auto inner = collect([&](auto out) { roundRectSpans(f.il, f.it, f.ir, f.ib, std::max(0.0, rw - d), std::max(0.0, rh - d), out); });
        ringFromSpans(sh.mask, outer, inner);
    }
    apply(sh);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (Pen.Style == psClear)
        return;
    const Rect r = normalised(x1, y1, x2, y2);
    const int w = std::max(1, Pen.Width);
    const Rect cr = host_->canvasRect();
    const Rect sr = r.translated(cr.left, cr.top);
    Mask ring(grown(sr, w).intersected(host_->clipRect()), true);
    if (ring.empty())
        return;
    const Frame f = frameFor(sr, w);
    auto outer = collect([&](auto out) { ellipseSpans(f.ol, f.ot, f.orr, f.ob, out); });
    auto inner = collect([&](auto out) { ellipseSpans(f.il, f.it, f.ir, f.ib, out); });
    ringFromSpans(ring, outer, inner);

    // Keep the ring pixels whose direction from the centre lies on the
    // counter-clockwise way from the start direction to the end direction
    // (angles measured with y upwards, as the screen shows them).
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    constexpr double twoPi = 2 * std::numbers::pi;
    auto angle = [&](double px, double py) {
        double a = std::atan2(-(py - cy), px - cx);
        return a < 0 ? a + twoPi : a;
    };
    const double a1 = angle(x3, y3), a2 = angle(x4, y4);
    double sweep = a2 - a1;
    if (sweep <= 0)
        sweep += twoPi;
    Shape sh{Mask(ring.box(), Pen.Mode == pmNotXor), true};
    for (int y = ring.box().top; y < ring.box().bottom; ++y)
        for (int x = ring.box().left; x < ring.box().right; ++x) {
            if (ring.at(x, y) != mPen)
                continue;
            double d = angle(x - cr.left + 0.5, y - cr.top + 0.5) - a1;
            if (d < 0)
                d += twoPi;
            if (d <= sweep)
                sh.mask.pen(x, y);
        }
    apply(sh);
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.empty())
        return;
    const int w = std::max(1, Pen.Width);
    Shape sh{makeMask(host_, grown(boundsOf(points), w), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    std::vector<Point> sp;
    std::vector<PointF> fp;
    for (const auto& p : points) {
        sp.push_back({p.x + cr.left, p.y + cr.top});
        fp.push_back({p.x + cr.left + 0.5, p.y + cr.top + 0.5});
    }
    if (Brush.Style != bsClear)
        fillPolygon(sh.mask, fp, mBrush);
    if (Pen.Style != psClear) {
        for (size_t i = 0; i < sp.size(); ++i) {
            const Point a = sp[i], b = sp[(i + 1) % sp.size()];
            if (w <= 1)
                thinLine(sh.mask, a, b, Pen.Style);
            else
                wideLine(sh.mask, a, b, w, Pen.Style);
        }
        if (sp.size() == 1 && w <= 1)
            sh.mask.pen(sp[0].x, sp[0].y);
    }
    apply(sh);
}

void Canvas::Polyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    PenPos = points.back();
    if (Pen.Style == psClear || points.size() < 2)
        return;
    const int w = std::max(1, Pen.Width);
    Shape sh{makeMask(host_, grown(boundsOf(points), w), Pen.Mode == pmNotXor), true};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a{points[i].x + cr.left, points[i].y + cr.top}, b{points[i + 1].x + cr.left, points[i + 1].y + cr.top};
        if (w <= 1)
            thinLine(sh.mask, a, b, Pen.Style);
        else
            wideLine(sh.mask, a, b, w, Pen.Style);
    }
    apply(sh);
}

void Canvas::FillRect(const Rect& rect)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    if (Brush.Style == bsClear)
        return;
    Shape sh{makeMask(host_, r, false), false};
    if (sh.mask.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect sr = r.translated(cr.left, cr.top);
    for (int y = sr.top; y < sr.bottom; ++y)
        sh.mask.span(y, sr.left, sr.right, mBrush);
    const PenMode saved = Pen.Mode;
    Pen.Mode = pmCopy;
    apply(sh);
    Pen.Mode = saved;
}

namespace {

// A text as the fonts draw it: the pixels it sets (glyphs are unsmoothed, so a
// pixel is either set in the text colour or left alone, whatever lies below)
// as spans relative to the point where the text's top-left corner goes, and
// its advance and height. Texts are drawn again and again (labels redrawn by
// every tick of an animation), so each is rasterised once.
struct TextRun {
    struct Span {
        int y, x0, x1;
    };
    std::vector<Span> spans;
    int advance = 0;
    int height = 0;
    int ascent = 0;
};

const TextRun& textRun(const Font& font, const std::string& text)
{
    static QHash<QString, TextRun> cache;
    const QString key = fontKey(font) + QLatin1Char('|') + qs(text);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    if (cache.size() > 8192)
        cache.clear(); // a program shows a few hundred texts; this only bounds a runaway

    const QFont qf = toQFont(font);
    const QFontMetrics fm(qf);
    QString t = qs(text);
    if (isSymbolFace(font.Name))
        t = symbolText(t);
    TextRun run;
    run.advance = fm.horizontalAdvance(t);
    run.height = fm.height();
    run.ascent = fm.ascent();
    // Rasterise on a margin wide enough for glyphs reaching past the advance
    // or above and below the line.
    const QRect ink = fm.boundingRect(t);
    const int padX = std::max(4, std::max(-ink.left(), ink.right() - run.advance) + 4);
    const int padY = std::max(4, std::max(-ink.top() - run.ascent, ink.bottom() - (run.height - run.ascent)) + 4);
    QImage img(run.advance + 2 * padX, run.height + 2 * padY, QImage::Format_RGB32);
    img.fill(0xFF000000u);
    {
        QPainter p(&img);
        p.setFont(qf);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QPoint(padX, padY + run.ascent), t);
    }
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width();) {
            if ((row[x] & 0xFFFFFFu) == 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < img.width() && (row[x] & 0xFFFFFFu) != 0)
                ++x;
            run.spans.push_back({y - padY, x0 - padX, x - padX});
        }
    }
    return *cache.insert(key, std::move(run));
}

} // namespace

void Canvas::TextRect(const Rect& r, int x, int y, const std::string& text)
{
    Surface* s = host_->surface();
    if (!s || text.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect clip = normalised(r.left, r.top, r.right, r.bottom).translated(cr.left, cr.top).intersected(host_->clipRect());
    if (clip.empty())
        return;
    const TextRun& run = textRun(Font, text);
    const QRgb colour = 0xFF000000u | toQRgb(Font.Color);
    const int ox = x + cr.left, oy = y + cr.top;
    for (const auto& sp : run.spans) {
        const int yy = oy + sp.y;
        if (yy < clip.top || yy >= clip.bottom)
            continue;
        const int x0 = std::max(ox + sp.x0, clip.left), x1 = std::min(ox + sp.x1, clip.right);
        auto* row = reinterpret_cast<QRgb*>(s->image.scanLine(yy));
        for (int xx = x0; xx < x1; ++xx)
            row[xx] = colour;
    }
    const int w = run.advance + run.height; // generous: overhangs of italic-free glyphs are small
    s->changed(Rect{ox - 2, oy, ox + w, oy + run.height + 2}.intersected(clip));
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    const Rect cr = host_->canvasRect();
    TextRect(Rect{-cr.left, -cr.top, 1 << 20, 1 << 20}, x, y, text);
    PenPos = {x + TextWidth(text), y};
}

Point Canvas::TextExtent(const std::string& text)
{
    if (text.empty()) {
        const QFontMetrics fm(toQFont(Font));
        return {0, fm.height()};
    }
    const TextRun& run = textRun(Font, text);
    return {run.advance, run.height};
}

void Canvas::Draw(int x, int y, const Picture& picture, Color background)
{
    Surface* s = host_->surface();
    const auto* impl = picture.impl();
    if (!s || !impl || picture.Empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect dst = Rect{x, y, x + picture.Width(), y + picture.Height()}.translated(cr.left, cr.top).intersected(host_->clipRect());
    if (dst.empty())
        return;
    const QImage& src = impl->pixels();
    if (src.width() != picture.Width() || src.height() != picture.Height())
        return; // a built-in picture that does not decode
    const QRgb bk = background == clNone ? 0 : toQRgb(background);
    for (int yy = dst.top; yy < dst.bottom; ++yy) {
        auto* row = reinterpret_cast<QRgb*>(s->image.scanLine(yy));
        const auto* srow = reinterpret_cast<const QRgb*>(src.constScanLine(yy - cr.top - y));
        for (int xx = dst.left; xx < dst.right; ++xx) {
            const QRgb v = srow[xx - cr.left - x];
            if (qAlpha(v) != 0)
                row[xx] = 0xFF000000u | v;
            else if (background != clNone)
                row[xx] = 0xFF000000u | bk;
        }
    }
    s->changed(dst);
}

Color Canvas::Pixel(int x, int y) const
{
    Surface* s = host_->surface();
    const Rect cr = host_->canvasRect();
    const int sx = x + cr.left, sy = y + cr.top;
    if (!s || !host_->clipRect().contains(sx, sy) || !s->image.rect().contains(sx, sy))
        return clNone;
    return fromQRgb(s->image.pixel(sx, sy));
}

} // namespace lk
