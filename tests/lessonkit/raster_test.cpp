// The rasteriser on a bare pixel buffer (no window, no toolkit): end points,
// exclusive edges, dashes, the self-erasing not-xor mode, polygon fills and
// clipping.
#include "lessonkit/internal/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        for (int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", pen width " << width);
            Pixels p(40, 40);
            for (size_t i = 0; i < p.px.size(); ++i)
                p.px[i] = 0xFF000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFFu);
            const std::vector<std::uint32_t> before = p.px;
            const lk::Pen pn = pen(lk::pmNotXor, width, lk::psSolid, lk::clRed);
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
