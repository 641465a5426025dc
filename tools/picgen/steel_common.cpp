// SPDX-License-Identifier: GPL-3.0-or-later
#include "steel_common.h"

#include <algorithm>
#include <cmath>

namespace picgen::steel {

// Draws points uniformly in the square [-1, 1) x [-1, 1) until one has a squared length in (0.01,
// 1]. That point lies inside the unit disc, so its direction is uniform, and dividing by its
// length gives a unit vector. The lower bound keeps the divisor away from zero. The number of
// draws varies, so the rng advances by a varying amount.
Pt randomDir(Rng& rng)
{
    for (;;) {
        const double x = rng.unit() * 2 - 1, y = rng.unit() * 2 - 1;
        const double l2 = x * x + y * y;
        if (l2 > 0.01 && l2 <= 1.0) {
            const double l = std::sqrt(l2);
            return {x / l, y / l};
        }
    }
}

// Gaussian blur in place, done as a horizontal pass over every row and then a vertical pass over
// every column. Indices past an edge are clamped, so the edge value repeats. A sigma of 0.05 or
// less leaves the map unchanged.
void blur(Map& m, double sigma)
{
    if (sigma <= 0.05 || m.w == 0)
        return;
    // The kernel reaches three sigma and has a radius of at least one; for example sigma 2.0 gives
    // r = 6 and 13 weights.
    const int r = std::max(1, static_cast<int>(std::ceil(sigma * 3.0)));
    std::vector<double> k(static_cast<size_t>(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i) {
        // The weights come from dexp so they are the same on every machine. They are then
        // normalised to sum 1, so a flat map stays flat.
        k[static_cast<size_t>(i + r)] = dexp(-0.5 * i * i / (sigma * sigma));
        sum += k[static_cast<size_t>(i + r)];
    }
    for (double& v : k)
        v /= sum;
    // One scratch line, sized for the longer side, serves both passes. Each row or column is
    // written back only after all its outputs exist, because every sum must read unblurred
    // neighbours.
    std::vector<double> line(static_cast<size_t>(std::max(m.w, m.h)));
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[static_cast<size_t>(i + r)] * m.at(clampi(x + i, 0, m.w - 1), y);
            line[static_cast<size_t>(x)] = s;
        }
        for (int x = 0; x < m.w; ++x)
            m.at(x, y) = line[static_cast<size_t>(x)];
    }
    // The vertical pass reads the output of the horizontal pass, which is what makes the result a
    // two-dimensional blur.
    for (int x = 0; x < m.w; ++x) {
        for (int y = 0; y < m.h; ++y) {
            double s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[static_cast<size_t>(i + r)] * m.at(x, clampi(y + i, 0, m.h - 1));
            line[static_cast<size_t>(y)] = s;
        }
        for (int y = 0; y < m.h; ++y)
            m.at(x, y) = line[static_cast<size_t>(y)];
    }
}

namespace {

// Averages a row of n source values into m target values (box filter with
// fractional edges); stride steps between the values.
void resampleLine(const double* src, int n, int srcStride, double* dst, int m, int dstStride)
{
    // Target i covers the source interval [i*scale, (i+1)*scale). Each source value it overlaps is
    // weighted by the overlapped length, and the sum is divided by the interval width. For example
    // n = 3, m = 2: target 0 = (src0 + 0.5*src1) / 1.5. For n = 2, m = 4, target 1 covers [0.5, 1)
    // and equals src0.
    const double scale = static_cast<double>(n) / m;
    for (int i = 0; i < m; ++i) {
        const double a = i * scale, b = (i + 1) * scale;
        double sum = 0;
        // The test j < n stops rounding from reading one value past the end.
        for (int j = static_cast<int>(std::floor(a)); j < b && j < n; ++j) {
            const double lo = std::max(a, double(j)), hi = std::min(b, double(j + 1));
            sum += (hi - lo) * src[static_cast<size_t>(j) * srcStride];
        }
        dst[static_cast<size_t>(i) * dstStride] = sum / scale;
    }
}

} // namespace

Map resample(const Map& m, int w, int h)
{
    Map rows(w, m.h);
    for (int y = 0; y < m.h; ++y)
        resampleLine(&m.v[static_cast<size_t>(y) * m.w], m.w, 1, &rows.v[static_cast<size_t>(y) * w], w, 1);
    Map out(w, h);
    for (int x = 0; x < w; ++x)
        resampleLine(&rows.v[static_cast<size_t>(x)], m.h, w, &out.v[static_cast<size_t>(x)], h, w);
    return out;
}

namespace {

// One-dimensional squared distance transform of sampled function f (lower envelope of parabolas).
void edt1d(const std::vector<double>& f, int n, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z)
{
    // v holds the source positions of the parabolas that form the lower envelope, and z holds the
    // borders between their ranges. The envelope starts with the parabola at 0, covering
    // everything. The vector v needs n slots and z needs n + 1.
    int k = 0;
    v[0] = 0;
    z[0] = -1e30;
    z[1] = 1e30;
    for (int q = 1; q < n; ++q) {
        double s;
        for (;;) {
            const int p = v[static_cast<size_t>(k)];
            // s is where the parabola (x-q)^2 + f(q) crosses (x-p)^2 + f(p). If the crossing lies
            // at or before the start of p's range, p is hidden and is dropped from the envelope.
            s = ((f[static_cast<size_t>(q)] + double(q) * q) - (f[static_cast<size_t>(p)] + double(p) * p)) / (2.0 * (q - p));
            if (s > z[static_cast<size_t>(k)])
                break;
            --k; // z[0] is -infinity, so k never drops below 0
        }
        ++k;
        v[static_cast<size_t>(k)] = q;
        z[static_cast<size_t>(k)] = s;
        z[static_cast<size_t>(k) + 1] = 1e30;
    }
    // Second sweep: for each q, move to the parabola whose range holds q and take that parabola's
    // value as the squared distance.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<size_t>(k) + 1] < q)
            ++k;
        const int p = v[static_cast<size_t>(k)];
        d[static_cast<size_t>(q)] = double(q - p) * (q - p) + f[static_cast<size_t>(p)];
    }
}

} // namespace

// Euclidean distance from each pixel to the nearest non-zero entry of set, which is 0 on the set
// itself. Squared 1-D transforms run down each column, then along each row over the column
// results, with a square root at the end. With an empty set every distance becomes sqrt(1e20) =
// 1e10 through the min. The scratch vectors are sized by the longer side so both passes can share
// them.
Map distanceTo(const std::vector<std::uint8_t>& set, int w, int h)
{
    const double inf = 1e20;
    Map m(w, h);
    const int n = std::max(w, h);
    std::vector<double> f(static_cast<size_t>(n)), d(static_cast<size_t>(n)), z(static_cast<size_t>(n) + 1);
    std::vector<int> v(static_cast<size_t>(n));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[static_cast<size_t>(y)] = set[static_cast<size_t>(y) * w + x] ? 0.0 : inf;
        edt1d(f, h, d, v, z);
        for (int y = 0; y < h; ++y)
            m.at(x, y) = d[static_cast<size_t>(y)];
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            f[static_cast<size_t>(x)] = m.at(x, y);
        edt1d(f, w, d, v, z);
        for (int x = 0; x < w; ++x)
            m.at(x, y) = std::sqrt(std::min(d[static_cast<size_t>(x)], inf));
    }
    return m;
}

// Value at the given fraction of the sorted values, found with nth_element instead of a full sort.
// The index is floor(fraction * (n-1)) with fraction clamped to [0, 1]; for 101 values and
// fraction 0.9 it is index 90. An empty map gives 0. The work is done on a copy, so the map keeps
// its order.
double quantile(const Map& m, double fraction)
{
    std::vector<double> c = m.v;
    if (c.empty())
        return 0;
    const size_t i = static_cast<size_t>(clamp(fraction, 0.0, 1.0) * static_cast<double>(c.size() - 1));
    std::nth_element(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(i), c.end());
    return c[i];
}

// Same, but only over entries whose mask byte is non-zero. The mask needs at least as many entries
// as the map, and a mask that selects nothing gives 0.
double quantile(const Map& m, const std::vector<std::uint8_t>& mask, double fraction)
{
    std::vector<double> c;
    for (size_t i = 0; i < m.v.size(); ++i)
        if (mask[i])
            c.push_back(m.v[i]);
    if (c.empty())
        return 0;
    const size_t i = static_cast<size_t>(clamp(fraction, 0.0, 1.0) * static_cast<double>(c.size() - 1));
    std::nth_element(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(i), c.end());
    return c[i];
}

// Projects p onto the line through a and b and clamps the parameter to [0, 1], so beyond either
// end the end point is the nearest point. A zero-length segment counts as the point a. For example
// a = (0,0), b = (10,0), p = (12,3): t = 1.2 becomes 1, and the distance is sqrt(13), about 3.61.
double segmentDistance(Pt p, Pt a, Pt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

namespace {
// Inclusive integer pixel bounds.
struct Box {
    int x0, y0, x1, y1;
};
// Cuts a floating-point rectangle to the map. A rectangle wholly outside gives x0 > x1 or y0 > y1,
// and the callers' loops then draw nothing.
Box boxOf(const Map& m, double minx, double miny, double maxx, double maxy)
{
    return {std::max(0, static_cast<int>(std::floor(minx))), std::max(0, static_cast<int>(std::floor(miny))),
            std::min(m.w - 1, static_cast<int>(std::ceil(maxx))), std::min(m.h - 1, static_cast<int>(std::ceil(maxy)))};
}
} // namespace

// Raises the map towards value along a round-capped stroke of radius r. Taking the max means
// overlapping strokes never add up or lower anything. Coverage is 1 up to distance r - 0.5 and 0
// from r + 0.5; for example r = 2 at distance 2.2 gives 0.3.
void strokeMax(Map& m, Pt a, Pt b, double r, double value)
{
    // The extra pixel of margin takes in the antialiased fringe.
    const double e = r + 1;
    const Box bx = boxOf(m, std::min(a.x, b.x) - e, std::min(a.y, b.y) - e, std::max(a.x, b.x) + e, std::max(a.y, b.y) + e);
    for (int y = bx.y0; y <= bx.y1; ++y)
        for (int x = bx.x0; x <= bx.x1; ++x) {
            const double c = clamp(r + 0.5 - segmentDistance({double(x), double(y)}, a, b), 0.0, 1.0);
            if (c > 0)
                m.at(x, y) = std::max(m.at(x, y), value * c);
        }
}

// Stroke whose half width follows a parabola along its length: r at the middle and 0 at both ends.
// Here s is the position along the axis and dp the distance across it. A segment shorter than 1e-9
// draws nothing.
void lensMax(Map& m, Pt a, Pt b, double r, double value)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l < 1e-9)
        return;
    const double ux = dx / l, uy = dy / l;
    const double e = r + 1;
    const Box bx = boxOf(m, std::min(a.x, b.x) - e, std::min(a.y, b.y) - e, std::max(a.x, b.x) + e, std::max(a.y, b.y) + e);
    for (int y = bx.y0; y <= bx.y1; ++y)
        for (int x = bx.x0; x <= bx.x1; ++x) {
            const double px = x - a.x, py = y - a.y;
            const double s = px * ux + py * uy;
            if (s < -0.5 || s > l + 0.5)
                continue;
            const double t = clamp(s / l, 0.0, 1.0);
            // For example, at t = 0.25 the half width is 0.75 r.
            const double half = r * (1.0 - sqr(2.0 * t - 1.0));
            const double dp = std::fabs(-px * uy + py * ux);
            double c = clamp(half + 0.5 - dp, 0.0, 1.0);
            // Within half a pixel beyond an end, coverage fades linearly; at s = -0.25 it is
            // multiplied by 0.25.
            if (s < 0)
                c *= 0.5 + s;
            else if (s > l)
                c *= 0.5 - (s - l);
            if (c > 0)
                m.at(x, y) = std::max(m.at(x, y), value * c);
        }
}

// Antialiased filled disc around c, combined with the map by max with the same one-pixel fringe as
// the strokes.
void discMax(Map& m, Pt c, double r, double value)
{
    const Box bx = boxOf(m, c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1);
    for (int y = bx.y0; y <= bx.y1; ++y)
        for (int x = bx.x0; x <= bx.x1; ++x) {
            const double d = std::sqrt(sqr(x - c.x) + sqr(y - c.y));
            const double k = clamp(r + 0.5 - d, 0.0, 1.0);
            if (k > 0)
                m.at(x, y) = std::max(m.at(x, y), value * k);
        }
}

// ---------------------------------------------------------------------------

std::vector<Pt> poissonDisc(Rng& rng, double x0, double y0, double x1, double y1, double spacing)
{
    // Grid cells are spacing/sqrt(2) wide, so two accepted points, which are at least spacing
    // apart, cannot share a cell. The value -1 marks an empty cell.
    const double cell = spacing / std::sqrt(2.0);
    const int gw = std::max(1, static_cast<int>(std::ceil((x1 - x0) / cell)));
    const int gh = std::max(1, static_cast<int>(std::ceil((y1 - y0) / cell)));
    std::vector<int> grid(static_cast<size_t>(gw) * gh, -1);
    std::vector<Pt> pts;
    std::vector<int> active;
    auto cellOf = [&](Pt p, int& cx, int& cy) {
        cx = clampi(static_cast<int>((p.x - x0) / cell), 0, gw - 1);
        cy = clampi(static_cast<int>((p.y - y0) / cell), 0, gh - 1);
    };
    auto add = [&](Pt p) {
        int cx, cy;
        cellOf(p, cx, cy);
        grid[static_cast<size_t>(cy) * gw + cx] = static_cast<int>(pts.size());
        active.push_back(static_cast<int>(pts.size()));
        pts.push_back(p);
    };
    // The first point is uniform in the rectangle; every later point grows from an earlier one.
    add({uni(rng, x0, x1), uni(rng, y0, y1)});
    const double s2 = spacing * spacing;
    // Picks a random active point and tries up to 30 candidates in the ring from spacing to
    // 2*spacing around it. The first candidate inside the rectangle and at least spacing from
    // every stored point is added and becomes active. When all 30 candidates fail, that point is
    // retired. The loop ends when no point is active, and the output depends only on the rng state
    // and the arguments.
    while (!active.empty()) {
        const size_t ai = static_cast<size_t>(rng.range(0, static_cast<int>(active.size()) - 1));
        const Pt base = pts[static_cast<size_t>(active[ai])];
        bool found = false;
        for (int k = 0; k < 30 && !found; ++k) {
            const Pt d = randomDir(rng);
            const double rr = spacing * (1.0 + rng.unit());
            const Pt p{base.x + d.x * rr, base.y + d.y * rr};
            if (p.x < x0 || p.y < y0 || p.x >= x1 || p.y >= y1)
                continue;
            int cx, cy;
            cellOf(p, cx, cy);
            bool ok = true;
            // A 5 x 5 block of cells is enough: with cells spacing/sqrt(2) wide, any point closer
            // than spacing lies within two cells.
            for (int gy = std::max(0, cy - 2); gy <= std::min(gh - 1, cy + 2) && ok; ++gy)
                for (int gx = std::max(0, cx - 2); gx <= std::min(gw - 1, cx + 2) && ok; ++gx) {
                    const int o = grid[static_cast<size_t>(gy) * gw + gx];
                    if (o >= 0 && sqr(pts[static_cast<size_t>(o)].x - p.x) + sqr(pts[static_cast<size_t>(o)].y - p.y) < s2)
                        ok = false;
                }
            if (ok) {
                add(p);
                found = true;
            }
        }
        if (!found) {
            // Swap-removal reorders active, which changes later picks but stays deterministic.
            active[ai] = active.back();
            active.pop_back();
        }
    }
    return pts;
}

// Bins the seeds into square cells of side cell over their bounding box, in counting-sort order.
// items_[start_[c] .. start_[c+1]) holds the seed indices of cell c in ascending order. count is
// offset by one so its prefix sums become the start offsets directly.
Voronoi::Voronoi(std::vector<Pt> seeds, double cell) : seeds_(std::move(seeds)), cell_(cell)
{
    double x1 = 0, y1 = 0;
    x0_ = y0_ = 1e30;
    x1 = y1 = -1e30;
    for (const Pt& p : seeds_) {
        x0_ = std::min(x0_, p.x);
        y0_ = std::min(y0_, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // For example, seeds spanning x from 0 to 95 with cell 10 give gw_ = 10, and the seed at x =
    // 95 falls in column 9.
    gw_ = static_cast<int>((x1 - x0_) / cell_) + 1;
    gh_ = static_cast<int>((y1 - y0_) / cell_) + 1;
    std::vector<int> count(static_cast<size_t>(gw_) * gh_ + 1, 0);
    std::vector<int> cellOf(seeds_.size());
    for (size_t i = 0; i < seeds_.size(); ++i) {
        const int cx = static_cast<int>((seeds_[i].x - x0_) / cell_), cy = static_cast<int>((seeds_[i].y - y0_) / cell_);
        cellOf[i] = cy * gw_ + cx;
        ++count[static_cast<size_t>(cellOf[i]) + 1];
    }
    start_.assign(count.size(), 0);
    for (size_t c = 1; c < count.size(); ++c)
        start_[c] = start_[c - 1] + count[c];
    items_.assign(seeds_.size(), 0);
    // fill starts at each cell's offset and advances as that cell's seeds are stored.
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < seeds_.size(); ++i)
        items_[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] = static_cast<int>(i);
}

// Finds the nearest seed (i1, d1) and the second nearest (i2, d2) by searching square rings of
// cells outward from the point's cell, clamped into the grid. edge is the distance to the bisector
// of those two seeds, (d2^2 - d1^2) / (2 sep), so it is 0 on a boundary. For example, seeds at
// (0,0) and (10,0) with the point (3,0) give (49 - 9) / 20 = 2, the distance to x = 5.
Voronoi::Hit Voronoi::query(double x, double y) const
{
    Hit h;
    double b1 = 1e300, b2 = 1e300;
    const double fx = (x - x0_) / cell_, fy = (y - y0_) / cell_;
    const int cx = static_cast<int>(std::floor(fx)), cy = static_cast<int>(std::floor(fy));
    // Extra distance when the point lies outside the grid.
    const double ox = std::max(0.0, std::max(-fx, fx - gw_)) * cell_;
    const double oy = std::max(0.0, std::max(-fy, fy - gh_)) * cell_;
    // The amount the point lies beyond the grid is taken off the distance that k rings are known
    // to cover.
    const double outside = std::max(ox, oy);
    const int ccx = clampi(cx, 0, gw_ - 1), ccy = clampi(cy, 0, gh_ - 1);
    const int maxRing = std::max(gw_, gh_);
    for (int k = 0; k <= maxRing; ++k) {
        for (int gy = ccy - k; gy <= ccy + k; ++gy) {
            if (gy < 0 || gy >= gh_)
                continue;
            const bool edgeRow = (gy == ccy - k || gy == ccy + k);
            // On the top and bottom rows of ring k every column is visited; on the other rows only
            // the two side columns are, stepping by 2k. At k = 0 the break visits the single cell
            // once.
            for (int gx = ccx - k; gx <= ccx + k; gx += (edgeRow ? 1 : 2 * k)) {
                if (gx >= 0 && gx < gw_) {
                    const int c = gy * gw_ + gx;
                    for (int j = start_[static_cast<size_t>(c)]; j < start_[static_cast<size_t>(c) + 1]; ++j) {
                        const int i = items_[static_cast<size_t>(j)];
                        const double d = sqr(seeds_[static_cast<size_t>(i)].x - x) + sqr(seeds_[static_cast<size_t>(i)].y - y);
                        // Keeps the two smallest squared distances; on a tie the seed found
                        // earlier stays first.
                        if (d < b1) {
                            b2 = b1;
                            h.i2 = h.i1;
                            b1 = d;
                            h.i1 = i;
                        } else if (d < b2) {
                            b2 = d;
                            h.i2 = i;
                        }
                    }
                }
                if (k == 0)
                    break;
            }
        }
        // Stops once a second seed is known and the ring bound k*cell_ - outside is at least d2.
        // Otherwise the search runs up to max(gw_, gh_) rings.
        if (h.i2 >= 0 && sqr(k * cell_ - outside) >= b2 && k * cell_ > outside)
            break;
    }
    h.d1 = std::sqrt(b1);
    h.d2 = std::sqrt(b2);
    if (h.i2 >= 0) {
        const Pt& a = seeds_[static_cast<size_t>(h.i1)];
        const Pt& b = seeds_[static_cast<size_t>(h.i2)];
        const double sep = std::sqrt(sqr(a.x - b.x) + sqr(a.y - b.y));
        h.edge = sep > 0 ? (b2 - b1) / (2.0 * sep) : 0.0;
    } else {
        // With fewer than two seeds, edge is 1e9 (far from any boundary) and d2 is sqrt(1e300).
        h.edge = 1e9;
    }
    return h;
}

Grains makeGrains(Rng& rng, int w, int h, double spacing, double wobble, std::uint32_t noiseSeed)
{
    Grains g;
    g.w = w;
    g.h = h;
    // Seeds also cover a margin around the picture, so grains at the border are cut off and
    // displaced query points still find nearby seeds.
    const double margin = 2.0 * spacing + wobble;
    g.cells = Voronoi(poissonDisc(rng, -margin, -margin, w + margin, h + margin, spacing), spacing);
    g.id.assign(static_cast<size_t>(w) * h, 0);
    g.id2.assign(static_cast<size_t>(w) * h, 0);
    g.edge = Map(w, h);
    g.area.assign(static_cast<size_t>(g.cells.size()), 0);
    // The noise features are about 0.6 spacing wide. The two offsets use different seeds, and each
    // stays within plus or minus wobble pixels.
    const double f = 1.0 / (spacing * 0.6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double qx = x, qy = y;
            if (wobble > 0) {
                qx += wobble * (2.0 * fbm(x * f, y * f, noiseSeed, 3) - 1.0);
                qy += wobble * (2.0 * fbm(x * f, y * f, noiseSeed + 7u, 3) - 1.0);
            }
            const Voronoi::Hit hit = g.cells.query(qx, qy);
            g.id[static_cast<size_t>(y) * w + x] = hit.i1;
            g.id2[static_cast<size_t>(y) * w + x] = hit.i2;
            g.edge.at(x, y) = hit.edge;
            // area counts only pixels inside the picture, so seeds lying wholly in the margin keep
            // area 0.
            ++g.area[static_cast<size_t>(hit.i1)];
        }
    return g;
}

// Grains that have pixels are shuffled with the rng; each is then taken if adding it brings the
// summed area closer to fraction of the picture. For example, with target 1000 and sum 900, a
// grain of 150 is taken (50 < 100) but one of 250 is not. Returns one byte per grain, 1 when
// picked.
std::vector<std::uint8_t> pickGrains(Rng& rng, const Grains& g, double fraction)
{
    std::vector<int> order;
    for (int i = 0; i < g.cells.size(); ++i)
        if (g.area[static_cast<size_t>(i)] > 0)
            order.push_back(i);
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(rng.range(0, static_cast<int>(i) - 1))]);
    std::vector<std::uint8_t> pick(static_cast<size_t>(g.cells.size()), 0);
    const double target = fraction * g.w * g.h;
    double sum = 0;
    for (int i : order) {
        const double a = g.area[static_cast<size_t>(i)];
        if (std::fabs(sum + a - target) < std::fabs(sum - target)) {
            pick[static_cast<size_t>(i)] = 1;
            sum += a;
        }
    }
    return pick;
}

// u counts spacings along normal, and d is the distance in pixels to the nearest stripe centre.
// Coverage is 1 within a half width of dark*spacing*0.5 less half a pixel and fades over one
// pixel. For example spacing 8 and dark 0.25 give full coverage at d <= 0.5 and none at d >= 1.5.
double lamella(double x, double y, Pt normal, double spacing, double phase, double dark)
{
    const double u = (x * normal.x + y * normal.y) / spacing + phase;
    const double f = u - std::floor(u);
    const double d = std::min(f, 1.0 - f) * spacing;
    return clamp(dark * spacing * 0.5 + 0.5 - d, 0.0, 1.0);
}

std::vector<Needle> placeNeedles(Rng& rng, const Grains& g, double minLen, double widthRatio, int attemptsPerGrain,
                                 double maxWidth)
{
    const int w = g.w, h = g.h;
    std::vector<std::uint8_t> occ(static_cast<size_t>(w) * h, 0);
    std::vector<std::vector<int>> pixels(static_cast<size_t>(g.cells.size()));
    // Each grain's pixel list supplies the random start points.
    for (int i = 0; i < w * h; ++i)
        pixels[static_cast<size_t>(g.id[static_cast<size_t>(i)])].push_back(i);
    std::vector<Needle> out;
    auto freeAt = [&](double x, double y, int grain) {
        const int ix = roundi(x), iy = roundi(y);
        if (ix < 0 || iy < 0 || ix >= w || iy >= h)
            return -1; // left the picture
        const size_t i = static_cast<size_t>(iy) * w + ix;
        return (g.id[i] == grain && !occ[i]) ? 1 : 0;
    };
    for (int gi = 0; gi < g.cells.size(); ++gi) {
        const auto& px = pixels[static_cast<size_t>(gi)];
        if (px.empty())
            continue;
        // Each grain gets three directions 60 degrees apart with a little jitter, so its needles
        // share a pattern.
        const double a0 = rng.unit() * kPi;
        Pt dirs[3];
        for (int k = 0; k < 3; ++k)
            dirs[k] = dirOf(a0 + k * kPi / 3.0 + uni(rng, -0.08, 0.08));
        // Tries scale with grain area, attemptsPerGrain per 400 pixels with at least 4; 20 per 400
        // on 2000 pixels gives 100.
        const int attempts = std::max(4, static_cast<int>(attemptsPerGrain * static_cast<double>(px.size()) / 400.0));
        for (int t = 0; t < attempts; ++t) {
            const int p = px[static_cast<size_t>(rng.range(0, static_cast<int>(px.size()) - 1))];
            if (occ[static_cast<size_t>(p)])
                continue;
            const Pt s{double(p % w), double(p / w)};
            const Pt d = dirs[rng.range(0, 2)];
            double ends[2];
            // Each side grows in half-pixel steps while the next point stays in the same grain and
            // is unclaimed, up to about 400 pixels.
            for (int side = 0; side < 2; ++side) {
                const double sg = side ? -1.0 : 1.0;
                double l = 0;
                for (;;) {
                    const double nl = l + 0.5;
                    const int f = freeAt(s.x + sg * d.x * nl, s.y + sg * d.y * nl, gi);
                    // A step into another grain or a claimed pixel ends this side without
                    // advancing. A step off the picture is kept and then ends it, so needles can
                    // reach the edge.
                    if (f == 0)
                        break;
                    l = nl;
                    if (f < 0 || l > 400)
                        break;
                }
                ends[side] = l;
            }
            const double len = ends[0] + ends[1];
            if (len < minLen)
                continue;
            Needle n;
            // ends[1] is the reach in the negative direction and ends[0] in the positive
            // direction.
            n.a = {s.x - d.x * ends[1], s.y - d.y * ends[1]};
            n.b = {s.x + d.x * ends[0], s.y + d.y * ends[0]};
            // The half width grows with length, bounded to [0.5, maxWidth].
            n.r = clamp(widthRatio * len, 0.5, maxWidth);
            n.grain = gi;
            out.push_back(n);
            // Mark the needle (with a one-pixel margin) as taken.
            const double e = n.r + 1.5;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min(n.a.x, n.b.x) - e)));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(n.a.x, n.b.x) + e)));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min(n.a.y, n.b.y) - e)));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(n.a.y, n.b.y) + e)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (segmentDistance({double(x), double(y)}, n.a, n.b) <= n.r + 0.8)
                        occ[static_cast<size_t>(y) * w + x] = 1;
        }
    }
    return out;
}

// Shades a height map. Slope brightens through 1 - 1/sqrt(1+s^2), points above a 2-pixel-blurred
// copy (crests) brighten, points below it (hollows) darken, and then come the directional term,
// per-pixel hash noise and a final blur. The gradient uses central differences with clamped edges.
Map seShade(const Map& height, const SeLook& look, std::uint32_t noiseSeed)
{
    const int w = height.w, h = height.h;
    Map smooth = height;
    blur(smooth, 2.0);
    Map out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double gx = 0.5 * (height.clamped(x + 1, y) - height.clamped(x - 1, y));
            const double gy = 0.5 * (height.clamped(x, y + 1) - height.clamped(x, y - 1));
            const double s2 = gx * gx + gy * gy;
            const double inv = 1.0 / std::sqrt(1.0 + s2);
            const double lap = height.at(x, y) - smooth.at(x, y);
            // lap/(1+lap) maps any positive excess into [0, 1): 1 gives 0.5 and 3 gives 0.75. The
            // hollow term does the same for negative excess.
            const double crest = lap > 0 ? lap / (1.0 + lap) : 0.0;
            const double hollow = lap < 0 ? -lap / (1.0 - lap) : 0.0;
            double v = look.base + look.slope * (1.0 - inv) + look.edge * crest - look.hollow * hollow;
            // Faces turned towards the detector (upper left) are brighter.
            v += look.directional * (gx + gy) * 0.7071 * inv;
            v += look.noise * (2.0 * hashUnit(x, y, noiseSeed) - 1.0);
            out.at(x, y) = v;
        }
    blur(out, look.blurSigma);
    return out;
}

// Scales each value, clamped to [0, 1], to [0, n-1] and interpolates between neighbouring palette
// entries. The segment index is capped at n-2, so the value 1 uses the last pair at t = 1. For
// example, 3 colours and value 0.75 give v = 1.5, halfway between entries 1 and 2. The palette
// needs at least two colours.
Image toImage(const Map& m, const std::vector<Argb>& palette)
{
    Image img(m.w, m.h);
    const int n = static_cast<int>(palette.size());
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const double v = clamp(m.at(x, y), 0.0, 1.0) * (n - 1);
            const int i = std::min(n - 2, static_cast<int>(v));
            img.set(x, y, mix(palette[static_cast<size_t>(i)], palette[static_cast<size_t>(i) + 1], v - i));
        }
    return img;
}

// r2 is the squared distance from the centre, scaled so a corner is 1. Each value is multiplied by
// 1 - vignette*r2, so vignette 0.2 leaves a corner at 80%. Then it gets hash noise of up to plus
// or minus noiseAmp, fixed per pixel and seed.
void photoFinish(Map& m, double noiseAmp, double vignette, std::uint32_t seed)
{
    const double cx = (m.w - 1) * 0.5, cy = (m.h - 1) * 0.5;
    const double norm = 1.0 / (cx * cx + cy * cy);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const double r2 = (sqr(x - cx) + sqr(y - cy)) * norm;
            double v = m.at(x, y) * (1.0 - vignette * r2);
            v += noiseAmp * (2.0 * hashUnit(x, y, seed) - 1.0);
            m.at(x, y) = v;
        }
}

} // namespace picgen::steel
