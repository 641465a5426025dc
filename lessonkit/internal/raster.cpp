// SPDX-License-Identifier: GPL-3.0-or-later
// The rasteriser behind the canvas (see raster.h). No toolkit is involved:
// figures become coverage masks, and masks become pixels.
#include "raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Scratch vectors reused from figure to figure, so that drawing a figure
// allocates nothing once the first few figures have been drawn. A figure may
// hold more than one at a time (an arc's ring inside its mask). A vector comes
// with what the last user left in it: clear it or overwrite what is read.
template <typename T>
class Scratch {
public:
    Scratch() : v_(take()) {}
    ~Scratch() { pool().push_back(std::move(v_)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return v_; }
    std::vector<T>* operator->() { return &v_; }
    const std::vector<T>& operator*() const { return v_; }
    const std::vector<T>* operator->() const { return &v_; }

private:
    static std::vector<std::vector<T>>& pool()
    {
        thread_local std::vector<std::vector<T>> p;
        return p;
    }
    static std::vector<T> take()
    {
        auto& p = pool();
        if (p.empty())
            return {};
        std::vector<T> v = std::move(p.back());
        p.pop_back();
        return v;
    }
    std::vector<T> v_;
};

struct MaskSpan {
    int y, x0, x1;
    std::uint8_t code;
};

// What a figure's pixels become in copy mode: the pen's and the brush's colour
// (the brush on every eighth diagonal only when it hatches).
struct Paint {
    const Bitmap* bm = nullptr;
    std::uint32_t pen = 0;
    std::uint32_t brush = 0;
    bool hatch = false;
};

// Coverage of one figure over a clipped box of the surface, in one of three
// kinds:
//   - direct (copy mode): every span goes into the pixels at once. Each figure
//     sets all its brush spans before its pen spans, so the pen lies over the
//     brush as if they had been collected first;
//   - spans: the spans are kept as a list (the pixels of an outline, to be
//     measured before they are drawn);
//   - dense (not-xor mode, where every pixel must be combined exactly once,
//     whatever overlaps inside the figure): a grid of cells, applied at the end.
class Mask {
public:
    enum Kind { kDirect, kSpans, kDense };
    Mask(const Rect& box, Kind kind, const Paint& paint = {}) : box_(box), kind_(kind), paint_(paint)
    {
        spans_->clear();
        if (kind_ == kDense && !box.empty()) {
            // Only the cells between a row's first and last touched one are
            // cleared and read: a slanted wide line touches a small part of its box.
            const size_t cells = static_cast<size_t>(box.width()) * static_cast<size_t>(box.height());
            if (cells_->size() < cells)
                cells_->resize(cells);
            extents_->assign(static_cast<size_t>(box.height()), {box.right, box.left});
        }
    }
    bool empty() const { return box_.empty(); }
    Kind kind() const { return kind_; }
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
        switch (kind_) {
        case kDirect: {
            std::uint32_t* row = paint_.bm->row(y);
            if (code == mPen)
                std::fill(row + x0, row + x1, paint_.pen);
            else if (!paint_.hatch)
                std::fill(row + x0, row + x1, paint_.brush);
            else
                for (int x = x0 + ((7 - (x0 + y)) & 7); x < x1; x += 8)
                    row[x] = paint_.brush;
            return;
        }
        case kSpans:
            spans_->push_back({y, x0, x1, code});
            return;
        case kDense: {
            auto& [lo, hi] = (*extents_)[static_cast<size_t>(y - box_.top)];
            std::uint8_t* row = cells_->data() + index(box_.left, y) - box_.left;
            if (lo >= hi) {
                std::fill(row + x0, row + x1, std::uint8_t{mNone});
                lo = x0;
                hi = x1;
            } else {
                if (x0 < lo)
                    std::fill(row + x0, row + lo, std::uint8_t{mNone});
                if (x1 > hi)
                    std::fill(row + hi, row + x1, std::uint8_t{mNone});
                lo = std::min(lo, x0);
                hi = std::max(hi, x1);
            }
            std::uint8_t* c = row + x0;
            if (code == mPen)
                std::fill(c, c + (x1 - x0), std::uint8_t{mPen});
            else
                for (int i = 0; i < x1 - x0; ++i)
                    if (c[i] == mNone)
                        c[i] = code;
            return;
        }
        }
    }
    const std::uint8_t* cellRow(int y) const { return cells_->data() + index(box_.left, y); }
    // The touched cells of row y: from first up to end.
    std::pair<int, int> extent(int y) const { return (*extents_)[static_cast<size_t>(y - box_.top)]; }
    using Span = MaskSpan;
    const std::vector<Span>& spans() const { return *spans_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>((y - box_.top) * box_.width() + (x - box_.left)); }
    Rect box_;
    Kind kind_;
    Paint paint_;
    Scratch<std::uint8_t> cells_;
    Scratch<std::pair<int, int>> extents_; // dense: per row, the touched cells [first, end)
    Scratch<Span> spans_;
};

// Pixel-centre scanline fill of a polygon (even-odd rule); points in pixel
// units with pixel (x, y) having its centre at (x + 0.5, y + 0.5).
struct PointF {
    double x;
    double y;
};

void fillPolygon(Mask& m, std::span<const PointF> pts, std::uint8_t code)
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
    Scratch<double> crossings;
    std::vector<double>& xs = *crossings;
    for (int y = yStart; y <= yEnd; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        const PointF* a = &pts.back();
        for (const PointF& b : pts) {
            // the edge from b's predecessor a to b; the list closes on itself
            if ((a->y <= yc && b.y > yc) || (b.y <= yc && a->y > yc))
                xs.push_back(a->x + (yc - a->y) * (b.x - a->x) / (b.y - a->y));
            a = &b;
        }
        // Wide lines and most shapes cross a row twice.
        if (xs.size() == 2) {
            if (xs[1] < xs[0])
                std::swap(xs[0], xs[1]);
        } else {
            std::sort(xs.begin(), xs.end());
        }
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // pixels whose centre lies in [xs[i], xs[i+1])
            const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            m.span(y, x0, x1, code);
        }
    }
}

// Pixels whose centres lie inside the ellipse inscribed in [l, r) x [t, b),
// row by row.
class EllipseRows {
public:
    EllipseRows(double l, double t, double r, double b)
        : rx_((r - l) / 2.0), ry_((b - t) / 2.0), cx_((l + r) / 2.0), cy_((t + b) / 2.0),
          first_(static_cast<int>(std::floor(t))), end_(static_cast<int>(std::ceil(b)))
    {
        if (rx_ <= 0 || ry_ <= 0)
            end_ = first_;
    }
    int first() const { return first_; }
    int end() const { return end_; }
    // The pixels x0 <= x < x1 of row y; false if the row has none.
    bool row(int y, int& x0, int& x1) const
    {
        if (y < first_ || y >= end_)
            return false;
        const double dy = (y + 0.5 - cy_) / ry_;
        const double q = 1.0 - dy * dy;
        if (q < 0)
            return false;
        const double half = rx_ * std::sqrt(q);
        x0 = static_cast<int>(std::ceil(cx_ - half - 0.5));
        x1 = static_cast<int>(std::floor(cx_ + half - 0.5)) + 1;
        return x1 > x0;
    }

private:
    double rx_, ry_, cx_, cy_;
    int first_, end_;
};

// The same spans handed to out(y, x0, x1), in the rows from yLo up to yHi.
template <typename F>
void ellipseSpans(double l, double t, double r, double b, F&& out, int yLo = INT_MIN, int yHi = INT_MAX)
{
    const EllipseRows e(l, t, r, b);
    const int yEnd = std::min(e.end(), yHi);
    for (int y = std::max(e.first(), yLo); y < yEnd; ++y)
        if (int x0, x1; e.row(y, x0, x1))
            out(y, x0, x1);
}

// Same for a rectangle [l, r) x [t, b) with elliptical corners of radii rw, rh.
class RoundRectRows {
public:
    RoundRectRows(int l, int t, int r, int b, double rw, double rh) : l_(l), t_(t), r_(r), b_(b)
    {
        if (r <= l || b <= t) {
            b_ = t_;
            return;
        }
        rw_ = std::min(rw, (r - l) / 2.0);
        rh_ = std::min(rh, (b - t) / 2.0);
    }
    int first() const { return t_; }
    int end() const { return b_; }
    bool row(int y, int& x0, int& x1) const
    {
        if (y < t_ || y >= b_)
            return false;
        double inset = 0;
        const double yc = y + 0.5;
        double dy = 0;
        if (rh_ > 0 && yc < t_ + rh_)
            dy = (t_ + rh_ - yc) / rh_;
        else if (rh_ > 0 && yc > b_ - rh_)
            dy = (yc - (b_ - rh_)) / rh_;
        if (dy > 0) {
            const double q = 1.0 - dy * dy;
            if (q < 0)
                return false;
            inset = rw_ * (1.0 - std::sqrt(q));
        }
        x0 = static_cast<int>(std::ceil(l_ + inset - 0.5));
        x1 = static_cast<int>(std::ceil(r_ - inset - 0.5));
        return x1 > x0;
    }

private:
    int l_, t_, r_, b_;
    double rw_ = 0, rh_ = 0;
};

template <typename F>
void roundRectSpans(int l, int t, int r, int b, double rw, double rh, F&& out)
{
    const RoundRectRows rr(l, t, r, b, rw, rh);
    for (int y = rr.first(); y < rr.end(); ++y)
        if (int x0, x1; rr.row(y, x0, x1))
            out(y, x0, x1);
}

// A ring: the pen where the outer region has pixels and the inner has none,
// in the rows the mask holds.
template <typename Rows>
void ring(Mask& m, const Rows& outer, const Rows& inner)
{
    const int yEnd = std::min(outer.end(), m.box().bottom);
    for (int y = std::max(outer.first(), m.box().top); y < yEnd; ++y) {
        int o0, o1;
        if (!outer.row(y, o0, o1))
            continue;
        if (int i0, i1; inner.row(y, i0, i1)) {
            m.span(y, o0, std::min(o1, i0), mPen);
            m.span(y, std::max(o0, i1), o1, mPen);
        } else {
            m.span(y, o0, o1, mPen);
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
        const PointF band[] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        fillPolygon(m, band, mPen);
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

// The mask of a figure drawn with the pen and brush: over the figure's
// bounds, clipped to the clip rectangle and the buffer; direct in copy mode,
// dense in not-xor mode.
Mask makeMask(const Bitmap& bm, const Rect& clip, const Rect& bounds, const Pen& pen, const Brush& brush)
{
    const Rect box = bounds.intersected(clip).intersected({0, 0, bm.width, bm.height});
    if (pen.Mode == pmNotXor)
        return Mask(box, Mask::kDense);
    return Mask(box, Mask::kDirect, Paint{&bm, pixelOf(pen.Color), pixelOf(brush.Color), brush.Style == bsBDiagonal});
}

// The mask of a figure in the box r: its outline may reach a pen width beyond r.
Mask boxMask(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen, const Brush& brush)
{
    return makeMask(bm, clip, grown(r, std::max(1, pen.Width)), pen, brush);
}

// Finishes a figure: a dense mask goes into the pixels now (the pen where it
// says pen, the brush where it says brush, only every eighth diagonal with the
// hatch brush), each pixel becoming not (colour xor pixel); a direct mask has
// drawn already. Returns the rectangle that may have changed.
// Eight pixels combined with their eight cells: each pixel xor flip[cell],
// or opaque[cell] (see applyCells). With SSE2 the eight go four at a time.
inline void notXorEight(std::uint32_t* px, const std::uint8_t* cells, const std::uint32_t (&flip)[3],
                        const std::uint32_t (&opaque)[3])
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i brush = _mm_set1_epi32(mBrush), pen = _mm_set1_epi32(mPen);
    const __m128i brushFlip = _mm_set1_epi32(static_cast<int>(flip[mBrush]));
    const __m128i penFlip = _mm_set1_epi32(static_cast<int>(flip[mPen]));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(opaque[mPen]));
    const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells)), zero);
    for (int half = 0; half < 2; ++half) {
        const __m128i c = half == 0 ? _mm_unpacklo_epi16(words, zero) : _mm_unpackhi_epi16(words, zero);
        const __m128i isBrush = _mm_cmpeq_epi32(c, brush), isPen = _mm_cmpeq_epi32(c, pen);
        const __m128i f = _mm_or_si128(_mm_and_si128(isBrush, brushFlip), _mm_and_si128(isPen, penFlip));
        const __m128i a = _mm_and_si128(_mm_or_si128(isBrush, isPen), alpha);
        auto* p = reinterpret_cast<__m128i*>(px + 4 * half);
        _mm_storeu_si128(p, _mm_or_si128(_mm_xor_si128(_mm_loadu_si128(p), f), a));
    }
#else
    for (int k = 0; k < 8; ++k)
        px[k] = (px[k] ^ flip[cells[k]]) | opaque[cells[k]];
#endif
}

// A dense mask kept after its figure was drawn (see KeptMasks).
struct KeptMask {
    Rect area;
    // area.width() per row; only the touched range of each row is ever
    // written or read, so the rest is left as it comes (no zeroing)
    std::unique_ptr<std::uint8_t[]> cells;
    size_t size = 0;     // cells in use
    size_t capacity = 0; // cells allocated
    std::vector<std::pair<int, int>> extents;
    const Rect& box() const { return area; }
    const std::uint8_t* cellRow(int y) const { return cells.get() + offset(y); }
    std::uint8_t* cellRow(int y) { return cells.get() + offset(y); }
    size_t offset(int y) const { return static_cast<size_t>(y - area.top) * static_cast<size_t>(area.width()); }
    std::pair<int, int> extent(int y) const { return extents[static_cast<size_t>(y - area.top)]; }
};

// While set, the next dense mask applied is copied here (and counted).
struct MaskCapture {
    KeptMask mask;
    int applied = 0;
};
thread_local MaskCapture* g_capture = nullptr;

// The pixels of a dense mask (a Mask or a KeptMask) combined with the bitmap.
template <typename Cells>
Rect applyCells(const Bitmap& bm, const Cells& m, const Pen& pen, const Brush& brush)
{
    const Rect& b = m.box();
    const std::uint32_t penC = pixelOf(pen.Color);
    const std::uint32_t brushC = pixelOf(brush.Color);
    const bool hatch = brush.Style == bsBDiagonal;
    if (!hatch) {
        // Without a hatch every cell is one table lookup and no branch: not
        // (colour xor pixel) is the pixel xor the colour's complement, made
        // opaque; an empty cell xors nothing and adds no alpha.
        std::uint32_t flip[3], opaque[3];
        flip[mNone] = 0;
        opaque[mNone] = 0;
        flip[mBrush] = ~brushC & 0x00FFFFFFu;
        opaque[mBrush] = 0xFF000000u;
        flip[mPen] = ~penC & 0x00FFFFFFu;
        opaque[mPen] = 0xFF000000u;
        for (int y = b.top; y < b.bottom; ++y) {
            std::uint32_t* row = bm.row(y);
            const auto [first, end] = m.extent(y);
            const std::uint8_t* cells = m.cellRow(y) + (first - b.left); // from the first touched cell
            std::uint32_t* px = row + first;
            const int n = end - first;
            int i = 0;
            // Eight cells at a time: an outline's rows are mostly empty cells.
            for (; i + 8 <= n; i += 8) {
                std::uint64_t eight;
                std::memcpy(&eight, cells + i, sizeof eight);
                if (eight == 0)
                    continue;
                notXorEight(px + i, cells + i, flip, opaque);
            }
            for (; i < n; ++i)
                px[i] = (px[i] ^ flip[cells[i]]) | opaque[cells[i]];
        }
        return b;
    }
    for (int y = b.top; y < b.bottom; ++y) {
        std::uint32_t* row = bm.row(y);
        const std::uint8_t* cells = m.cellRow(y);
        const auto [first, end] = m.extent(y);
        for (int x = first; x < end; ++x) {
            const auto code = cells[x - b.left];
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
            row[x] = 0xFF000000u | (~(c ^ row[x]) & 0x00FFFFFFu);
        }
    }
    return b;
}

Rect apply(const Bitmap& bm, const Mask& m, const Pen& pen, const Brush& brush)
{
    if (m.empty())
        return {};
    if (m.kind() != Mask::kDense)
        return m.box();
    if (g_capture && g_capture->applied++ == 0) {
        KeptMask& k = g_capture->mask;
        const Rect& b = m.box();
        k.area = b;
        k.size = static_cast<size_t>(b.width()) * static_cast<size_t>(b.height());
        if (k.capacity < k.size) {
            k.cells.reset(new std::uint8_t[k.size]);
            k.capacity = k.size;
        }
        k.extents.resize(static_cast<size_t>(b.height()));
        for (int y = b.top; y < b.bottom; ++y) {
            const auto [first, end] = m.extent(y);
            k.extents[static_cast<size_t>(y - b.top)] = {first, end};
            if (first < end)
                std::memcpy(k.cellRow(y) + (first - b.left), m.cellRow(y) + (first - b.left), static_cast<size_t>(end - first));
        }
    }
    return applyCells(bm, m, pen, brush);
}

// The outline ring of an ellipse for a pen of width w.
void ellipseRing(Mask& m, const Rect& r, int w)
{
    const Frame f = frameFor(r, w);
    // Only the rows the mask holds: a large ring is mostly outside it.
    ring(m, EllipseRows(f.ol, f.ot, f.orr, f.ob), EllipseRows(f.il, f.it, f.ir, f.ib));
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
    Mask ringMask(box, Mask::kSpans);
    ellipseRing(ringMask, r, w);
    std::vector<OutlinePixel> pixels;
    for (const auto& sp : ringMask.spans())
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

Rect drawLine(const Bitmap& bm, const Rect& clip, Point a, Point b, const Pen& pen)
{
    if (pen.Style == psClear)
        return {};
    Mask m = makeMask(bm, clip, grown(normalised(a.x, a.y, b.x + 1, b.y + 1), pen.Width + 1), pen, Brush{});
    if (m.empty())
        return {};
    if (pen.Width <= 1)
        thinLine(m, a, b, pen.Style);
    else
        wideLine(m, a, b, pen.Width, pen.Style);
    return apply(bm, m, pen, Brush{});
}

Rect drawRectangle(const Bitmap& bm, const Rect& clip, const Rect& rect, const Pen& pen, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen, brush);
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

Rect drawEllipse(const Bitmap& bm, const Rect& clip, const Rect& rect, const Pen& pen, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen, brush);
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

Rect drawRoundRect(const Bitmap& bm, const Rect& clip, const Rect& rect, int cornerWidth, int cornerHeight, const Pen& pen,
               const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = boxMask(bm, clip, r, pen, brush);
    if (m.empty())
        return {};
    const double rw = cornerWidth / 2.0, rh = cornerHeight / 2.0;
    if (brush.Style != bsClear)
        roundRectSpans(r.left, r.top, r.right, r.bottom, rw, rh, [&](int y, int a, int b) { m.span(y, a, b, mBrush); });
    if (pen.Style != psClear) {
        const Frame f = frameFor(r, w);
        const double d = (w - w / 2);
        ring(m, RoundRectRows(f.ol, f.ot, f.orr, f.ob, rw + w / 2, rh + w / 2),
             RoundRectRows(f.il, f.it, f.ir, f.ib, std::max(0.0, rw - d), std::max(0.0, rh - d)));
    }
    return apply(bm, m, pen, brush);
}

Rect drawArc(const Bitmap& bm, const Rect& clip, const Rect& rect, Point from, Point to, const Pen& pen)
{
    if (pen.Style == psClear)
        return {};
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    const int w = std::max(1, pen.Width);
    Mask m = makeMask(bm, clip, grown(r, w), pen, Brush{});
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
        Mask ringMask(m.box(), Mask::kSpans);
        ellipseRing(ringMask, r, w);
        for (const auto& sp : ringMask.spans())
            for (int x = sp.x0; x < sp.x1; ++x)
                if (onArc(x, sp.y))
                    m.pen(x, sp.y);
    } else {
        // Dashes are counted from the start of the arc.
        const EllipseLength length(r, w, a1);
        auto outline = ellipseOutline(r, w, length, m.box());
        std::erase_if(outline, [&](const OutlinePixel& p) { return !onArc(p.x, p.y); });
        dashOutline(m, outline, w, pen.Style);
    }
    return apply(bm, m, pen, Brush{});
}

Rect drawPolygon(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen, const Brush& brush)
{
    if (points.empty())
        return {};
    const int w = std::max(1, pen.Width);
    Mask m = makeMask(bm, clip, grown(boundsOf(points), w), pen, brush);
    if (m.empty())
        return {};
    if (brush.Style != bsClear) {
        Scratch<PointF> fp;
        fp->clear();
        for (const auto& p : points)
            fp->push_back({p.x + 0.5, p.y + 0.5});
        fillPolygon(m, *fp, mBrush);
    }
    if (pen.Style != psClear) {
        for (size_t i = 0; i < points.size(); ++i)
            outlineSegment(m, points[i], points[(i + 1) % points.size()], pen);
        if (points.size() == 1 && w <= 1)
            m.pen(points[0].x, points[0].y);
    }
    return apply(bm, m, pen, brush);
}

Rect drawPolyline(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen)
{
    if (pen.Style == psClear || points.size() < 2)
        return {};
    const int w = std::max(1, pen.Width);
    Mask m = makeMask(bm, clip, grown(boundsOf(points), w), pen, Brush{});
    if (m.empty())
        return {};
    for (size_t i = 0; i + 1 < points.size(); ++i)
        outlineSegment(m, points[i], points[i + 1], pen);
    return apply(bm, m, pen, Brush{});
}

Rect drawFillRect(const Bitmap& bm, const Rect& clip, const Rect& rect, const Brush& brush)
{
    const Rect r = normalised(rect.left, rect.top, rect.right, rect.bottom);
    if (brush.Style == bsClear)
        return {};
    Mask m = makeMask(bm, clip, r, Pen{}, brush);
    if (m.empty())
        return {};
    for (int y = r.top; y < r.bottom; ++y)
        m.span(y, r.left, r.right, mBrush);
    return apply(bm, m, Pen{}, brush);
}

} // namespace

bool Figure::operator==(const Figure& o) const
{
    auto samePen = [](const Pen& p, const Pen& q) {
        return p.Color == q.Color && p.Width == q.Width && p.Style == q.Style && p.Mode == q.Mode;
    };
    return kind == o.kind && clip == o.clip && box == o.box && a == o.a && b == o.b && cornerW == o.cornerW &&
           cornerH == o.cornerH && samePen(pen, o.pen) && brush.Color == o.brush.Color && brush.Style == o.brush.Style &&
           points == o.points;
}

Rect Figure::draw(const Bitmap& bm) const
{
    switch (kind) {
    case kLine: return drawLine(bm, clip, a, b, pen);
    case kRectangle: return drawRectangle(bm, clip, box, pen, brush);
    case kEllipse: return drawEllipse(bm, clip, box, pen, brush);
    case kRoundRect: return drawRoundRect(bm, clip, box, cornerW, cornerH, pen, brush);
    case kArc: return drawArc(bm, clip, box, a, b, pen);
    case kPolygon: return drawPolygon(bm, clip, points, pen, brush);
    case kPolyline: return drawPolyline(bm, clip, points, pen);
    case kFillRect: return drawFillRect(bm, clip, box, brush);
    }
    return {};
}

// Each call is drawn now, or, while the bitmap has a recorder, handed to it.
namespace {

// The dense masks of the last not-xor figures drawn. A self-erasing animation
// draws each figure a second time to take it away again, mostly on the next
// tick: that second time the mask comes from here instead of being worked out
// anew. A mask depends on nothing but the call and the bitmap's size, so a
// kept one is exactly the one the call would make.
class KeptMasks {
public:
    static KeptMasks& instance()
    {
        thread_local KeptMasks k;
        return k;
    }
    const KeptMask* find(const Figure& f, int width, int height) const
    {
        for (const Entry& e : entries_)
            if (e.width == width && e.height == height && e.figure == f)
                return &e.mask;
        return nullptr;
    }
    void keep(Figure&& f, int width, int height, KeptMask&& m)
    {
        const size_t size = m.capacity;
        if (size > kBudget / 8)
            return; // a figure this large is rare; drawn anew each time
        entries_.push_back({std::move(f), width, height, std::move(m)});
        bytes_ += size;
        while (entries_.size() > kCount || bytes_ > kBudget) {
            bytes_ -= entries_.front().mask.capacity;
            giveBack(std::move(entries_.front().mask));
            entries_.pop_front();
        }
    }
    // Storage for the next mask to keep: a dropped one's, so that a figure
    // moving every tick does not allocate (and fault in) fresh memory each time.
    KeptMask storage()
    {
        if (spare_.empty())
            return {};
        KeptMask m = std::move(spare_.back());
        spare_.pop_back();
        return m;
    }
    void giveBack(KeptMask&& m)
    {
        if (spare_.size() < kSpare)
            spare_.push_back(std::move(m));
    }

private:
    static constexpr size_t kCount = 32;
    static constexpr size_t kBudget = 4u << 20;
    static constexpr size_t kSpare = 4;
    struct Entry {
        Figure figure;
        int width;
        int height;
        KeptMask mask;
    };
    std::deque<Entry> entries_;
    std::vector<KeptMask> spare_;
    size_t bytes_ = 0;
};

// Not-xor figures take a kept mask when there is one, and leave theirs.
Rect drawNotXor(const Bitmap& bm, Figure&& f)
{
    KeptMasks& kept = KeptMasks::instance();
    if (const KeptMask* m = kept.find(f, bm.width, bm.height))
        return applyCells(bm, *m, f.pen, f.brush);
    MaskCapture capture{kept.storage()};
    g_capture = &capture;
    const Rect changed = f.draw(bm);
    g_capture = nullptr;
    if (capture.applied == 1)
        kept.keep(std::move(f), bm.width, bm.height, std::move(capture.mask));
    else
        kept.giveBack(std::move(capture.mask));
    return changed;
}

// A figure made for the recorder or the kept masks: handed to the one, drawn with the other.
Rect record(const Bitmap& bm, Figure&& f)
{
    if (!bm.recorder)
        return drawNotXor(bm, std::move(f));
    bm.recorder->figure(std::move(f));
    return {};
}

// Whether a call is drawn straight away: no recorder, and not in not-xor mode.
bool direct(const Bitmap& bm, const Pen& pen) { return !bm.recorder && pen.Mode != pmNotXor; }

Figure figureOf(Figure::Kind kind, const Rect& clip, const Pen& pen, const Brush& brush, const Rect& box = {})
{
    Figure f;
    f.kind = kind;
    f.clip = clip;
    f.pen = pen;
    f.brush = brush;
    f.box = box;
    return f;
}

} // namespace

Rect line(const Bitmap& bm, const Rect& clip, Point a, Point b, const Pen& pen)
{
    if (direct(bm, pen))
        return drawLine(bm, clip, a, b, pen);
    Figure f = figureOf(Figure::kLine, clip, pen, Brush{});
    f.a = a;
    f.b = b;
    return record(bm, std::move(f));
}

Rect rectangle(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen, const Brush& brush)
{
    return direct(bm, pen) ? drawRectangle(bm, clip, r, pen, brush) : record(bm, figureOf(Figure::kRectangle, clip, pen, brush, r));
}

Rect ellipse(const Bitmap& bm, const Rect& clip, const Rect& r, const Pen& pen, const Brush& brush)
{
    return direct(bm, pen) ? drawEllipse(bm, clip, r, pen, brush) : record(bm, figureOf(Figure::kEllipse, clip, pen, brush, r));
}

Rect roundRect(const Bitmap& bm, const Rect& clip, const Rect& r, int cornerWidth, int cornerHeight, const Pen& pen,
               const Brush& brush)
{
    if (direct(bm, pen))
        return drawRoundRect(bm, clip, r, cornerWidth, cornerHeight, pen, brush);
    Figure f = figureOf(Figure::kRoundRect, clip, pen, brush, r);
    f.cornerW = cornerWidth;
    f.cornerH = cornerHeight;
    return record(bm, std::move(f));
}

Rect arc(const Bitmap& bm, const Rect& clip, const Rect& r, Point from, Point to, const Pen& pen)
{
    if (direct(bm, pen))
        return drawArc(bm, clip, r, from, to, pen);
    Figure f = figureOf(Figure::kArc, clip, pen, Brush{}, r);
    f.a = from;
    f.b = to;
    return record(bm, std::move(f));
}

Rect polygon(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen, const Brush& brush)
{
    if (direct(bm, pen))
        return drawPolygon(bm, clip, points, pen, brush);
    Figure f = figureOf(Figure::kPolygon, clip, pen, brush);
    f.points.assign(points.begin(), points.end());
    return record(bm, std::move(f));
}

Rect polyline(const Bitmap& bm, const Rect& clip, std::span<const Point> points, const Pen& pen)
{
    if (direct(bm, pen))
        return drawPolyline(bm, clip, points, pen);
    Figure f = figureOf(Figure::kPolyline, clip, pen, Brush{});
    f.points.assign(points.begin(), points.end());
    return record(bm, std::move(f));
}

Rect fillRect(const Bitmap& bm, const Rect& clip, const Rect& r, const Brush& brush)
{
    return bm.recorder ? record(bm, figureOf(Figure::kFillRect, clip, Pen{}, brush, r)) : drawFillRect(bm, clip, r, brush);
}

} // namespace lk::raster
