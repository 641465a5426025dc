// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel rules of the canvas: end points, exclusive edges, the self-erasing
// pen mode, transparent text, brush and pen state, clipping and shared pixels.
#include "harness/harness.h"
#include "testforms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using lk::hex;

class CanvasTest : public testing::Test {
protected:
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    lktest::LessonForm& f = h.form<lktest::LessonForm>();
    lk::Canvas& c = f.Box.Canvas;

    void SetUp() override
    {
        h.choose("&Lektion");
        // A known, varied background: horizontal colour bands.
        c.Pen.Style = lk::psClear;
        for (int y = 0; y < 150; y += 10) {
            c.Brush.Style = lk::bsSolid;
            c.Brush.Color = lk::rgb(y, 255 - y, (y * 7) % 256);
            c.FillRect({0, y, 200, y + 10});
        }
        c.Pen = lk::Pen{};
        c.Brush = lk::Brush{};
    }
    std::vector<std::uint32_t> boxPixels()
    {
        std::vector<std::uint32_t> v;
        for (int y = 0; y < f.Box.Height(); ++y)
            for (int x = 0; x < f.Box.Width(); ++x)
                v.push_back(h.boxPixel("Box", x, y));
        return v;
    }
};

TEST_F(CanvasTest, LineLeavesOutItsEndPointAndMovesThePen)
{
    c.Pen.Color = lk::clRed;
    c.MoveTo(10, 20);
    c.LineTo(30, 20);
    EXPECT_EQ(h.boxPixel("Box", 10, 20), 0xFF0000u);
    EXPECT_EQ(h.boxPixel("Box", 29, 20), 0xFF0000u);
    EXPECT_NE(h.boxPixel("Box", 30, 20), 0xFF0000u);
    EXPECT_EQ(c.PenPos, (lk::Point{30, 20}));
    c.LineTo(30, 40); // continues from the pen position, including the old end point
    EXPECT_EQ(h.boxPixel("Box", 30, 20), 0xFF0000u);
    EXPECT_NE(h.boxPixel("Box", 30, 40), 0xFF0000u);
}

TEST_F(CanvasTest, RectangleAndEllipseExcludeRightAndBottomEdges)
{
    c.Pen.Color = lk::clBlack;
    c.Brush.Color = lk::clYellow;
    c.Rectangle(20, 30, 60, 50);
    EXPECT_EQ(h.boxPixel("Box", 20, 30), 0x000000u);
    EXPECT_EQ(h.boxPixel("Box", 59, 49), 0x000000u);
    EXPECT_EQ(h.boxPixel("Box", 40, 40), 0xFFFF00u);
    EXPECT_NE(h.boxPixel("Box", 60, 40), 0x000000u);
    EXPECT_NE(h.boxPixel("Box", 40, 50), 0x000000u);

    // Reversed corners mean the same rectangle.
    c.Brush.Color = lk::clBlue;
    c.Rectangle(160, 50, 120, 30);
    EXPECT_EQ(h.boxPixel("Box", 140, 40), 0x0000FFu);

    c.Brush.Color = lk::clLime;
    c.Ellipse(100, 100, 140, 120);
    std::set<int> xs, ys;
    for (int y = 95; y < 125; ++y)
        for (int x = 95; x < 145; ++x)
            if (h.boxPixel("Box", x, y) == 0x000000u || h.boxPixel("Box", x, y) == 0x00FF00u) {
                xs.insert(x);
                ys.insert(y);
            }
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(*xs.begin(), 100);
    EXPECT_EQ(*xs.rbegin(), 139);
    EXPECT_EQ(*ys.begin(), 100);
    EXPECT_EQ(*ys.rbegin(), 119);
    EXPECT_EQ(h.boxPixel("Box", 120, 110), 0x00FF00u);
}

TEST_F(CanvasTest, NotXorFiguresDrawnTwiceRestoreEveryPixel)
{
    const auto before = boxPixels();
    struct Figure {
        const char* what;
        std::function<void(lk::Canvas&)> draw;
    };
    const std::vector<Figure> figures = {
        {"dot", [](lk::Canvas& k) { k.Ellipse(45, 45, 55, 55); }},
        {"wide rectangle", [](lk::Canvas& k) { k.Pen.Width = 7; k.Rectangle(20, 20, 120, 90); }},
        {"wide ellipse", [](lk::Canvas& k) { k.Pen.Width = 4; k.Ellipse(30, 20, 170, 140); }},
        {"polyline", [](lk::Canvas& k) { k.Polyline({{5, 5}, {60, 80}, {100, 10}, {150, 130}, {5, 5}}); }},
        {"wide polyline", [](lk::Canvas& k) { k.Pen.Width = 3; k.Polyline({{10, 140}, {50, 60}, {90, 140}, {130, 60}}); }},
        {"polygon", [](lk::Canvas& k) { k.Polygon({{100, 10}, {190, 60}, {120, 140}, {60, 90}}); }},
        {"dashed line", [](lk::Canvas& k) { k.Pen.Style = lk::psDash; k.MoveTo(0, 75); k.LineTo(199, 80); }},
        {"arc", [](lk::Canvas& k) { k.Pen.Width = 5; k.Arc(40, 40, 160, 140, 160, 90, 40, 90); }},
        {"rounded rectangle", [](lk::Canvas& k) { k.RoundRect(15, 15, 185, 135, 30, 20); }},
    };
    for (const auto& fig : figures) {
        for (int pass = 0; pass < 2; ++pass) {
            c.Pen = lk::Pen{lk::hex(0x3366CC), 1, lk::psSolid, lk::pmNotXor};
            c.Brush = lk::Brush{lk::hex(0xCC9933), lk::bsSolid};
            fig.draw(c);
            if (pass == 0) {
                EXPECT_NE(boxPixels(), before) << fig.what << " drew nothing";
            }
        }
        EXPECT_EQ(boxPixels(), before) << fig.what << " did not cancel out";
    }
}

// A repaint that draws the same as the one before it may take its pixels from
// then; one that draws anything else must show it, and a handler reading the
// canvas sees what it has drawn so far in this repaint. Before each repaint
// the box is painted over, so every step shows what that repaint drew.
TEST_F(CanvasTest, RepaintShowsWhatTheHandlersDrawNow)
{
    struct Step {
        lk::Color fill;
        const char* label;
        bool read; // the handler reads a pixel halfway
    };
    const Step* now = nullptr;
    lk::Color seen = lk::clNone;
    f.Box.OnPaint = [&] {
        c.Pen = lk::Pen{};
        c.Brush = lk::Brush{now->fill};
        c.Rectangle(0, 0, 100, 100);
        c.TextOut(120, 20, now->label);
        if (now->read)
            seen = c.Pixel(50, 50);
        c.Brush.Color = lk::clYellow;
        c.Ellipse(60, 60, 90, 90);
    };
    const Step steps[] = {{lk::clRed, "A", false}, {lk::clRed, "A", false}, {lk::clBlue, "A", false},
                          {lk::clBlue, "W", false}, {lk::clBlue, "W", true}, {lk::clBlue, "W", false}};
    std::vector<std::vector<std::uint32_t>> shown;
    for (const Step& step : steps) {
        now = &step;
        c.Brush = lk::Brush{lk::clBlack};
        c.FillRect({0, 0, f.Box.Width(), f.Box.Height()});
        h.repaint();
        shown.push_back(boxPixels());
        EXPECT_EQ(h.boxPixel("Box", 50, 50), lk::toRRGGBB(step.fill)) << step.label;
        EXPECT_EQ(h.boxPixel("Box", 75, 75), lk::toRRGGBB(lk::clYellow)) << step.label;
    }
    EXPECT_EQ(seen, lk::clBlue);
    EXPECT_EQ(shown[1], shown[0]); // the same again
    EXPECT_NE(shown[2], shown[1]); // the fill changed
    EXPECT_NE(shown[3], shown[2]); // only the label changed
    EXPECT_EQ(shown[4], shown[3]); // drawn partly after the read
    EXPECT_EQ(shown[5], shown[3]);
    f.Box.OnPaint = nullptr;
}

TEST_F(CanvasTest, BlackNotXorFigureInvertsEveryPixelItCovers)
{
    const auto before = boxPixels();
    c.Pen = lk::Pen{lk::clBlack, 3, lk::psSolid, lk::pmNotXor};
    c.Brush = lk::Brush{lk::clBlack, lk::bsSolid};
    c.Rectangle(20, 20, 80, 60);
    // Fill and outline together are combined once: the rim is inverted too.
    for (auto [x, y] : {std::pair{20, 20}, std::pair{50, 40}, std::pair{79, 59}, std::pair{19, 19}, std::pair{80, 40}})
        EXPECT_EQ(h.boxPixel("Box", x, y), ~before[static_cast<size_t>(y * 200 + x)] & 0xFFFFFFu) << x << "," << y;

    // Shared vertices of a polyline are inverted once, not restored.
    c.Pen.Width = 1;
    c.Polyline({{100, 100}, {150, 100}, {150, 140}});
    EXPECT_EQ(h.boxPixel("Box", 150, 100), ~before[100 * 200 + 150] & 0xFFFFFFu);
    EXPECT_EQ(h.boxPixel("Box", 125, 100), ~before[100 * 200 + 125] & 0xFFFFFFu);
    EXPECT_EQ(h.boxPixel("Box", 150, 140), before[140 * 200 + 150]); // the last point is not drawn
}

TEST_F(CanvasTest, TextIsPlainGlyphsWhateverTheBrushOrPenMode)
{
    const auto before = boxPixels();
    c.Brush = lk::Brush{lk::clSilver, lk::bsSolid};
    c.Font = lk::Font{"MS Sans Serif", 20, true, lk::clBlack};
    c.Pen.Mode = lk::pmNotXor;
    c.TextOut(10, 10, "Werkstück");
    c.TextOut(10, 10, "Werkstück"); // drawn twice in not-xor mode it stays visible
    const auto after = boxPixels();
    int black = 0, silver = 0, changedOther = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        if (after[i] == 0x000000u)
            ++black;
        else if (after[i] == 0xC0C0C0u)
            ++silver;
        else
            ++changedOther;
    }
    EXPECT_GT(black, 50);
    EXPECT_EQ(silver, 0);
    EXPECT_EQ(changedOther, 0);
    // Top-left placement: nothing above the given top, glyphs start near it.
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(h.boxPixel("Box", x, 9), before[9 * 200 + static_cast<size_t>(x)]);
    const lk::Point ext = c.TextExtent("Werkstück");
    EXPECT_GT(ext.x, 60);
    EXPECT_GE(ext.y, 20);
}

TEST_F(CanvasTest, BrushColourKeepsTheStyleAndPenStylesLeaveGaps)
{
    const auto before = boxPixels();
    c.Brush.Style = lk::bsClear;
    c.Brush.Color = lk::clRed; // still clear: an outline only
    c.Rectangle(10, 10, 60, 60);
    EXPECT_EQ(h.boxPixel("Box", 35, 35), before[35 * 200 + 35]);
    EXPECT_EQ(h.boxPixel("Box", 10, 35), 0x000000u);

    struct Case {
        lk::PenStyle style;
        int minGaps;
    } cases[] = {{lk::psSolid, 0}, {lk::psDash, 2}, {lk::psDot, 10}, {lk::psDashDot, 4}};
    int row = 80;
    for (const auto& k : cases) {
        c.Pen = lk::Pen{lk::clWhite, 1, k.style, lk::pmCopy};
        c.MoveTo(0, row);
        c.LineTo(100, row);
        int gaps = 0;
        for (int x = 1; x < 100; ++x)
            if (h.boxPixel("Box", x, row) != 0xFFFFFFu && h.boxPixel("Box", x - 1, row) == 0xFFFFFFu)
                ++gaps;
        if (k.minGaps == 0) {
            EXPECT_EQ(gaps, 0);
        } else {
            EXPECT_GE(gaps, k.minGaps) << "style " << k.style;
        }
        row += 5;
    }

    // Diagonal hatching leaves the gaps transparent.
    c.Pen.Style = lk::psClear;
    c.Brush = lk::Brush{lk::clBlack, lk::bsBDiagonal};
    c.Rectangle(120, 100, 180, 140);
    int hatched = 0, kept = 0;
    for (int y = 101; y < 139; ++y)
        for (int x = 121; x < 179; ++x)
        {
            const std::uint32_t p = h.boxPixel("Box", x, y);
            if (p == 0u)
                ++hatched;
            else if (p == before[static_cast<size_t>(y * 200 + x)])
                ++kept;
        }
    EXPECT_GT(hatched, 100);
    EXPECT_GT(kept, hatched);
}

TEST_F(CanvasTest, PaintBoxClipsToItsRectangleAndSharesPixelsWithOverlappingBoxes)
{
    const std::uint32_t windowColour = 0x112233u;
    c.Brush.Color = lk::clRed;
    c.Pen.Color = lk::clRed;
    c.Rectangle(-50, -50, 400, 400); // far beyond the box
    EXPECT_EQ(h.boxPixel("Box", 0, 0), 0xFF0000u);
    EXPECT_EQ(h.boxPixel("Box", 199, 149), 0xFF0000u);
    EXPECT_EQ(h.boxPixel("Box", 200, 100), windowColour);
    EXPECT_EQ(h.boxPixel("Box", -1, 10), windowColour);
    // The other box over the same rectangle sees the same pixels.
    EXPECT_EQ(f.Over.Canvas.Pixel(5, 5), lk::clRed);
    f.Over.Canvas.Pen.Color = lk::clBlue;
    f.Over.Canvas.MoveTo(0, 5);
    f.Over.Canvas.LineTo(10, 5);
    EXPECT_EQ(c.Pixel(5, 5), lk::clBlue);
    // Huge parked coordinates are simply clipped.
    c.Ellipse(-1000005, 300, -999995, 310);
    c.Ellipse(999995, 300, 1000005, 310);
    EXPECT_EQ(h.boxPixel("Box", 100, 100), 0xFF0000u);
}

TEST(ColourTest, StoredNumbersAreBlueGreenRed)
{
    struct Case {
        std::uint32_t stored;
        std::uint32_t rrggbb;
    } cases[] = {{20991, 0xFF5100}, {16733440, 0x0055FF}, {8388522, 0xAAFF7F}, {43520, 0x00AA00}, {90238, 0x7E6001}};
    for (const auto& k : cases) {
        EXPECT_EQ(lk::toRRGGBB(k.stored), k.rrggbb) << k.stored;
        EXPECT_EQ(lk::hex(k.rrggbb), k.stored);
    }
}

TEST(ImageListTest, DrawsByIndexAndNothingOutsideTheList)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    // 2 x 2 pictures: one opaque red, one with a masked pixel.
    lk::ImageList list(2, 2);
    list.Add(lk::Picture(2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}));
    list.Add(lk::Picture(2, 2, {0x00000000u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u}));
    const std::uint32_t bg = h.boxPixel("Box", 50, 50);
    list.Draw(f.Box.Canvas, 50, 50, 2);
    list.Draw(f.Box.Canvas, 50, 50, -1);
    EXPECT_EQ(h.boxPixel("Box", 50, 50), bg);
    list.Draw(f.Box.Canvas, 50, 50, 0);
    EXPECT_EQ(h.boxPixel("Box", 51, 51), 0xFF0000u);
    list.Draw(f.Box.Canvas, 50, 50, 1); // masked pixel keeps what lies below
    EXPECT_EQ(h.boxPixel("Box", 50, 50), 0xFF0000u);
    EXPECT_EQ(h.boxPixel("Box", 51, 50), 0x00FF00u);
    list.BkColor = lk::clWhite; // masked pixels take the background colour
    list.Draw(f.Box.Canvas, 50, 50, 1);
    EXPECT_EQ(h.boxPixel("Box", 50, 50), 0xFFFFFFu);
}

} // namespace
