// SPDX-License-Identifier: GPL-3.0-or-later
// The rasteriser on a bare pixel buffer (no window, no toolkit): end points,
// exclusive edges, dashes, the self-erasing not-xor mode, polygon fills and
// clipping.
#include "lessonkit/internal/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace raster = lk::raster;

constexpr std::uint32_t kWhite = raster::pixelOf(lk::clWhite);
constexpr std::uint32_t kBlack = raster::pixelOf(lk::clBlack);
constexpr std::uint32_t kRed = raster::pixelOf(lk::clRed);

struct Pixels {
    int w, h;
    std::vector<std::uint32_t> px;
    Pixels(int width, int height, std::uint32_t fill = kWhite)
        : w(width), h(height), px(static_cast<size_t>(width * height), fill) {}
    raster::Bitmap bm() { return {px.data(), w, h, w}; }
    lk::Rect all() const { return {0, 0, w, h}; }
    std::uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    // Pixels that differ from `fill`, as a bounding box and a count.
    lk::Rect touched(std::uint32_t fill, int* count = nullptr) const
    {
        lk::Rect r{w, h, 0, 0};
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != fill) {
                    ++n;
                    r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
                }
        if (count)
            *count = n;
        return n ? r : lk::Rect{};
    }
};

lk::Pen pen(lk::PenMode mode = lk::pmCopy, int width = 1, lk::PenStyle style = lk::psSolid, lk::Color c = lk::clBlack)
{
    return {c, width, style, mode};
}

TEST(RasterTest, LinesLeaveOutTheirEndPoint)
{
    struct Case {
        lk::Point a, b;
        int pixels;
    };
    const Case cases[] = {
        {{2, 5}, {12, 5}, 10},  // right
        {{12, 5}, {2, 5}, 10},  // left
        {{5, 2}, {5, 14}, 12},  // down
        {{3, 3}, {10, 10}, 7},  // diagonal
        {{10, 12}, {2, 8}, 8},  // shallow, backwards
        {{4, 4}, {4, 4}, 0},    // a point: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ")");
        Pixels p(16, 16);
        raster::line(p.bm(), p.all(), c.a, c.b, pen());
        int n = 0;
        p.touched(kWhite, &n);
        EXPECT_EQ(n, c.pixels);
        EXPECT_EQ(p.at(c.b.x, c.b.y), kWhite);
        if (c.pixels > 0) {
            EXPECT_EQ(p.at(c.a.x, c.a.y), kBlack);
        }
    }
}

TEST(RasterTest, DashedLineFollowsItsPattern)
{
    Pixels p(40, 3);
    raster::line(p.bm(), p.all(), {0, 1}, {36, 1}, pen(lk::pmCopy, 1, lk::psDash));
    std::string row;
    for (int x = 0; x < 37; ++x)
        row += p.at(x, 1) == kBlack ? '#' : '.';
    EXPECT_EQ(row, std::string(18, '#') + std::string(6, '.') + std::string(12, '#') + ".");
}

// Dotted, dashed and dash-dotted pens cut the outline of every figure as they
// cut a line: what they draw is part of the solid outline, with gaps. Along a
// 1-pixel outline, walked round in order, the runs of drawn and left pixels
// are the pattern's (dots three on, three off; dashes 18 and 6; dash-dot 9, 6,
// 3, 6), the last run cut short where the outline ends; a wide pen stretches
// the pattern by its width.
TEST(RasterTest, PenStylesCutTheOutlineOfEveryFigure)
{
    using Draw = std::function<void(const raster::Bitmap&, const lk::Rect&, const lk::Pen&)>;
    struct Figure {
        const char* name;
        Draw draw;
    };
    // Each outline lies in the 80 x 80 buffer, centred on (40, 40).
    const Figure figures[] = {
        {"circle", [](auto& bm, auto& clip, auto& pn) { raster::ellipse(bm, clip, {10, 10, 70, 70}, pn, {lk::clRed, lk::bsClear}); }},
        {"ellipse", [](auto& bm, auto& clip, auto& pn) { raster::ellipse(bm, clip, {6, 20, 74, 60}, pn, {lk::clRed, lk::bsClear}); }},
        {"arc", [](auto& bm, auto& clip, auto& pn) { raster::arc(bm, clip, {10, 10, 70, 70}, {70, 40}, {10, 40}, pn); }},
        {"rectangle", [](auto& bm, auto& clip, auto& pn) { raster::rectangle(bm, clip, {10, 15, 70, 65}, pn, {lk::clRed, lk::bsClear}); }},
    };
    struct Style {
        lk::PenStyle style;
        std::vector<int> pattern;
    };
    const Style styles[] = {{lk::psDot, {3, 3}}, {lk::psDash, {18, 6}}, {lk::psDashDot, {9, 6, 3, 6}}};
    // Pixels a styled figure draws where the solid one draws none.
    auto offOutline = [](const Pixels& styled, const Pixels& solid) {
        int n = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                n += styled.at(x, y) != kWhite && solid.at(x, y) != kBlack;
        return n;
    };
    auto drawn = [](const Figure& f, lk::PenStyle style, int width) {
        Pixels p(80, 80);
        f.draw(p.bm(), p.all(), pen(lk::pmCopy, width, style));
        return p;
    };
    for (const Figure& f : figures) {
        for (const Style& st : styles) {
            SCOPED_TRACE(testing::Message() << f.name << ", style " << st.style);
            // 1-pixel pen: the solid outline's pixels in the order of their
            // direction from the centre (counter-clockwise from the right for
            // the curves; a rectangle's sides are checked one by one below).
            const Pixels solid = drawn(f, lk::psSolid, 1), styled = drawn(f, st.style, 1);
            int solidCount = 0, styledCount = 0;
            solid.touched(kWhite, &solidCount);
            styled.touched(kWhite, &styledCount);
            EXPECT_EQ(offOutline(styled, solid), 0);
            EXPECT_LT(styledCount, solidCount);
            if (std::string(f.name) != "rectangle") {
                struct Px {
                    double angle;
                    bool on;
                };
                std::vector<Px> walk;
                for (int y = 0; y < 80; ++y)
                    for (int x = 0; x < 80; ++x)
                        if (solid.at(x, y) == kBlack) {
                            double a = std::atan2(-(y + 0.5 - 40), x + 0.5 - 40);
                            walk.push_back({a < 0 ? a + 2 * std::numbers::pi : a, styled.at(x, y) == kBlack});
                        }
                std::stable_sort(walk.begin(), walk.end(), [](const Px& a, const Px& b) { return a.angle < b.angle; });
                // Runs of drawn and left pixels, from the start of the outline.
                std::vector<int> runs;
                bool last = false;
                for (size_t i = 0; i < walk.size(); ++i) {
                    if (i == 0 || walk[i].on != last)
                        runs.push_back(0);
                    runs.back() += 1;
                    last = walk[i].on;
                }
                ASSERT_TRUE(walk.front().on) << "the outline starts with a dash";
                ASSERT_GT(runs.size(), 4u);
                for (size_t i = 0; i + 1 < runs.size(); ++i)
                    ASSERT_EQ(runs[i], st.pattern[i % st.pattern.size()]) << "run " << i;
                EXPECT_LE(runs.back(), st.pattern[(runs.size() - 1) % st.pattern.size()]);
            }

            // A wide pen: part of the wide solid outline, the pattern's share of it.
            const Pixels wideSolid = drawn(f, lk::psSolid, 3), wide = drawn(f, st.style, 3);
            int wideSolidCount = 0, wideCount = 0;
            wideSolid.touched(kWhite, &wideSolidCount);
            wide.touched(kWhite, &wideCount);
            EXPECT_EQ(offOutline(wide, wideSolid), 0);
            EXPECT_LT(wideCount, wideSolidCount);
            // Dots of 9 and gaps of 9 pixels: about half the outline (the longer
            // dashes are too few on these figures to count their share).
            if (st.style == lk::psDot) {
                EXPECT_NEAR(static_cast<double>(wideCount) / wideSolidCount, 0.5, 0.1);
            }
        }
    }

    // A rectangle's 1-pixel sides each start with a dash at their corner.
    Pixels p(80, 80);
    raster::rectangle(p.bm(), p.all(), {10, 15, 70, 65}, pen(lk::pmCopy, 1, lk::psDot), {lk::clRed, lk::bsClear});
    std::string top, right;
    for (int x = 10; x < 22; ++x)
        top += p.at(x, 15) == kBlack ? '#' : '.';
    for (int y = 15; y < 27; ++y)
        right += p.at(69, y) == kBlack ? '#' : '.';
    EXPECT_EQ(top, "###...###...");
    EXPECT_EQ(right, "###...###...");
    // With a wide pen the corners are drawn, the sides broken.
    Pixels q(80, 80);
    raster::rectangle(q.bm(), q.all(), {10, 15, 70, 65}, pen(lk::pmCopy, 3, lk::psDot), {lk::clRed, lk::bsClear});
    for (lk::Point corner : {lk::Point{10, 15}, lk::Point{69, 15}, lk::Point{69, 64}, lk::Point{10, 64}})
        EXPECT_EQ(q.at(corner.x, corner.y), kBlack) << corner.x << "," << corner.y;
    EXPECT_EQ(q.at(10 + 10, 15), kWhite); // 9 to 17 along the top: a gap
}

// What a dotted 1-pixel ring shows does not depend on the part of it that is
// redrawn: the dots are counted round the whole ring.
TEST(RasterTest, DotsOfAClippedRingAreTheDotsOfTheWholeRing)
{
    const lk::Pen dotted = pen(lk::pmCopy, 1, lk::psDot);
    const lk::Brush clear{lk::clRed, lk::bsClear};
    Pixels whole(80, 80);
    raster::ellipse(whole.bm(), whole.all(), {4, 4, 76, 76}, dotted, clear);
    raster::arc(whole.bm(), whole.all(), {10, 10, 70, 70}, {70, 40}, {10, 40}, dotted);
    for (const lk::Rect clip : {lk::Rect{0, 0, 40, 80}, lk::Rect{30, 50, 80, 80}}) {
        Pixels part(80, 80);
        raster::ellipse(part.bm(), clip, {4, 4, 76, 76}, dotted, clear);
        raster::arc(part.bm(), clip, {10, 10, 70, 70}, {70, 40}, {10, 40}, dotted);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(part.at(x, y), clip.contains(x, y) ? whole.at(x, y) : kWhite) << x << "," << y;
    }
}

TEST(RasterTest, BoxFiguresExcludeTheirRightAndBottomEdges)
{
    using Draw = std::function<void(const raster::Bitmap&, const lk::Rect&, const lk::Rect&, const lk::Pen&, const lk::Brush&)>;
    struct Case {
        const char* name;
        Draw draw;
    };
    const Case cases[] = {
        {"rectangle", [](auto& bm, auto& clip, auto& r, auto& pn, auto& br) { raster::rectangle(bm, clip, r, pn, br); }},
        {"ellipse", [](auto& bm, auto& clip, auto& r, auto& pn, auto& br) { raster::ellipse(bm, clip, r, pn, br); }},
        {"round rectangle", [](auto& bm, auto& clip, auto& r, auto& pn, auto& br) { raster::roundRect(bm, clip, r, 6, 6, pn, br); }},
        {"fill", [](auto& bm, auto& clip, auto& r, auto&, auto& br) { raster::fillRect(bm, clip, r, br); }},
    };
    const lk::Brush red{lk::clRed, lk::bsSolid};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const lk::Rect box : {lk::Rect{3, 4, 17, 14}, lk::Rect{17, 14, 3, 4}}) { // corners in either order
            Pixels p(24, 20);
            c.draw(p.bm(), p.all(), box, pen(), red);
            EXPECT_EQ(p.touched(kWhite), (lk::Rect{3, 4, 17, 14}));
        }
    }
    // The rectangle: pen on its four edge rows and columns, brush inside.
    Pixels p(24, 20);
    raster::rectangle(p.bm(), p.all(), {3, 4, 17, 14}, pen(), red);
    EXPECT_EQ(p.at(3, 4), kBlack);
    EXPECT_EQ(p.at(16, 13), kBlack);
    EXPECT_EQ(p.at(4, 5), kRed);
    EXPECT_EQ(p.at(15, 12), kRed);
}

TEST(RasterTest, NotXorFiguresDrawnTwiceRestoreEveryPixel)
{
    using Draw = std::function<lk::Rect(const raster::Bitmap&, const lk::Rect&, const lk::Pen&)>;
    const lk::Brush brush{lk::clYellow, lk::bsSolid};
    const lk::Point star[] = {{20, 2}, {28, 36}, {4, 14}, {36, 14}, {12, 36}}; // overlaps itself
    struct Case {
        const char* name;
        Draw draw;
    };
    const Case cases[] = {
        {"wide line", [](auto& bm, auto& clip, auto& pn) { return raster::line(bm, clip, {2, 3}, {33, 30}, pn); }},
        {"rectangle", [&](auto& bm, auto& clip, auto& pn) { return raster::rectangle(bm, clip, {5, 5, 30, 25}, pn, brush); }},
        {"ellipse", [&](auto& bm, auto& clip, auto& pn) { return raster::ellipse(bm, clip, {3, 6, 35, 30}, pn, brush); }},
        {"arc", [](auto& bm, auto& clip, auto& pn) { return raster::arc(bm, clip, {3, 3, 33, 33}, {33, 18}, {3, 3}, pn); }},
        {"polygon", [&](auto& bm, auto& clip, auto& pn) { return raster::polygon(bm, clip, star, pn, brush); }},
        {"polyline", [&](auto& bm, auto& clip, auto& pn) { return raster::polyline(bm, clip, star, pn); }},
    };
    for (const auto& c : cases) {
        for (int width : {1, 3})
        for (lk::PenStyle style : {lk::psSolid, lk::psDot}) {
            SCOPED_TRACE(testing::Message() << c.name << ", pen width " << width << ", style " << style);
            Pixels p(40, 40);
            for (size_t i = 0; i < p.px.size(); ++i)
                p.px[i] = 0xFF000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFFu);
            const std::vector<std::uint32_t> before = p.px;
            const lk::Pen pn = pen(lk::pmNotXor, width, style, lk::clRed);
            const lk::Rect changed = c.draw(p.bm(), p.all(), pn);
            EXPECT_NE(p.px, before);
            // Everything the figure touched lies in the rectangle it reports.
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x)
                    if (p.at(x, y) != before[static_cast<size_t>(y * p.w + x)]) {
                        ASSERT_TRUE(changed.contains(x, y)) << x << "," << y;
                    }
            c.draw(p.bm(), p.all(), pn);
            EXPECT_EQ(p.px, before);
        }
    }
}

// A not-xor figure drawn again takes the mask it left the first time. A call
// that differs in anything that shapes the mask (clip, buffer size, pen width
// or style, brush style, the figure and its points) must not take it: each
// second call draws exactly what it draws on its own.
TEST(RasterTest, NotXorFiguresTakeOnlyTheirOwnKeptMask)
{
    using F = raster::Figure;
    auto call = [](const raster::Bitmap& bm, const F& f) {
        switch (f.kind) {
        case F::kLine: return raster::line(bm, f.clip, f.a, f.b, f.pen);
        case F::kRectangle: return raster::rectangle(bm, f.clip, f.box, f.pen, f.brush);
        case F::kEllipse: return raster::ellipse(bm, f.clip, f.box, f.pen, f.brush);
        case F::kPolyline: return raster::polyline(bm, f.clip, f.points, f.pen);
        default: return raster::polygon(bm, f.clip, f.points, f.pen, f.brush);
        }
    };
    F base;
    base.kind = F::kRectangle;
    base.clip = {0, 0, 40, 40};
    base.box = {4, 6, 30, 34};
    base.pen = pen(lk::pmNotXor, 3, lk::psSolid, lk::clRed);
    base.brush = {lk::clYellow, lk::bsSolid};
    base.a = {2, 3};
    base.b = {35, 20};
    base.points = {{20, 2}, {28, 36}, {4, 14}, {36, 14}};
    struct Case {
        const char* name;
        F::Kind firstKind; // the figure drawn first, as `base` otherwise
        std::function<void(F&)> change; // makes the second one from it
        int h = 40;                     // the second buffer's height
    };
    const Case cases[] = {
        {"the same call", F::kRectangle, [](F&) {}},
        {"clip", F::kRectangle, [](F& f) { f.clip = {0, 0, 40, 20}; }},
        {"buffer size", F::kRectangle, [](F&) {}, 25},
        {"pen width", F::kRectangle, [](F& f) { f.pen.Width = 5; }},
        {"pen style", F::kRectangle, [](F& f) { f.pen.Width = 1, f.pen.Style = lk::psDash; }},
        {"brush style clear", F::kRectangle, [](F& f) { f.brush.Style = lk::bsClear; }},
        {"hatch", F::kRectangle, [](F& f) { f.brush.Style = lk::bsBDiagonal; }},
        {"ellipse in the same box", F::kRectangle, [](F& f) { f.kind = F::kEllipse; }},
        {"line, other end", F::kLine, [](F& f) { f.b = {35, 21}; }},
        {"polyline through the polygon's points", F::kPolygon, [](F& f) { f.kind = F::kPolyline; }},
        {"polygon, one point moved", F::kPolygon, [](F& f) { f.points[2] = {5, 14}; }},
    };
    auto noise = [](Pixels& p) {
        for (size_t i = 0; i < p.px.size(); ++i)
            p.px[i] = 0xFF000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFFu);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F first = base;
        first.kind = c.firstKind;
        F second = first;
        c.change(second);
        Pixels once(40, 40), cached(40, c.h), own(40, c.h);
        noise(once);
        noise(cached);
        noise(own);
        call(once.bm(), first); // leaves its mask
        call(cached.bm(), second);
        second.draw(own.bm()); // straight, no kept masks
        EXPECT_EQ(cached.px, own.px);
    }
}

TEST(RasterTest, BlackNotXorInvertsEachPixelOnceWhereTheFigureOverlapsItself)
{
    // A polygon crossing itself, outlined and filled in black: every pixel it
    // covers is inverted exactly once, fill and outline together.
    Pixels p(30, 30, raster::pixelOf(lk::hex(0x3366CC)));
    const lk::Point bowtie[] = {{2, 2}, {26, 26}, {26, 2}, {2, 26}};
    raster::polygon(p.bm(), p.all(), bowtie, pen(lk::pmNotXor, 2), {lk::clBlack, lk::bsSolid});
    int inverted = 0;
    for (auto v : p.px) {
        ASSERT_TRUE(v == raster::pixelOf(lk::hex(0x3366CC)) || v == raster::pixelOf(lk::hex(0xCC9933))) << std::hex << v;
        inverted += v != raster::pixelOf(lk::hex(0x3366CC));
    }
    EXPECT_GT(inverted, 100);
}

TEST(RasterTest, PolygonFillCoversPixelCentresInsideAndTheOutlineItsCorners)
{
    const lk::Point square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    const lk::Brush red{lk::clRed, lk::bsSolid};
    Pixels fill(10, 10);
    raster::polygon(fill.bm(), fill.all(), square, pen(lk::pmCopy, 1, lk::psClear), red);
    int n = 0;
    EXPECT_EQ(fill.touched(kWhite, &n), (lk::Rect{2, 2, 6, 6}));
    EXPECT_EQ(n, 16);

    // With the pen, the outline joins all corners: the figure reaches (6, 6).
    Pixels both(10, 10);
    raster::polygon(both.bm(), both.all(), square, pen(), red);
    EXPECT_EQ(both.touched(kWhite, &n), (lk::Rect{2, 2, 7, 7}));
    EXPECT_EQ(n, 25);
    EXPECT_EQ(both.at(6, 6), kBlack);
    EXPECT_EQ(both.at(4, 4), kRed);

    // Even-odd: the pentagon in the middle of a star is wound round twice and
    // stays empty; the star's tips are filled.
    const lk::Point star[] = {{20, 2}, {28, 36}, {4, 14}, {36, 14}, {12, 36}};
    Pixels hole(40, 40);
    raster::polygon(hole.bm(), hole.all(), star, pen(lk::pmCopy, 1, lk::psClear), red);
    EXPECT_EQ(hole.at(20, 20), kWhite);
    EXPECT_EQ(hole.at(20, 8), kRed);
    EXPECT_EQ(hole.at(8, 15), kRed);
}

TEST(RasterTest, DrawingStaysInsideTheClipAndTheBuffer)
{
    Pixels p(20, 20);
    const lk::Rect clip{5, 5, 12, 12};
    const lk::Rect changed = raster::ellipse(p.bm(), clip, {-10, -10, 30, 30}, pen(lk::pmCopy, 4), {lk::clRed, lk::bsSolid});
    EXPECT_EQ(p.touched(kWhite), clip);
    EXPECT_EQ(changed, clip);
    // Wholly outside: nothing happens and nothing is reported.
    EXPECT_TRUE(raster::rectangle(p.bm(), p.all(), {25, 25, 40, 40}, pen(), {lk::clRed, lk::bsSolid}).empty());
}

} // namespace
