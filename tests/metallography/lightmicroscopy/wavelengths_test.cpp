// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the chart of wavelength ranges in microscopy and
// analysis, laid out in proportion to the window (the screen up to 1024 x 768).
#include "../ink.h"
#include "harness/harness.h"

#include "metallography/lightmicroscopy/TFormEWellenl.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormEWellenl;
using metallography::test::ink;

constexpr std::uint32_t kPanel = 0xFFFF00, kOutline = 0x010000, kWhite = 0xFFFFFF, kWindow = 0x5702E3;
constexpr std::uint32_t kViolet = 0xB400FF, kPurple = 0x800080, kRed = 0xFF0000, kBlack = 0x000000;

std::array<int, 7> chartOf(const lk::WavelengthChart& k) { return {k.W, k.H, k.CX, k.CY, k.Yt, k.Yb, k.X0}; }

TEST(Wavelengths, ChartCentredInTheWindowOnEveryScreen)
{
    struct Case {
        int w, h;
        lk::Rect window, box;
        std::array<int, 7> chart; // W, H, CX, CY, Yt, Yb, X0
        std::array<int, 7> decades;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}, {5, 5, 775, 475}, {800, 600, 400, 260, 185, 380, 142},
         {133, 222, 311, 400, 489, 578, 667}},
        {1024, 768, {0, 0, 1024, 768}, {5, 5, 991, 607}, {1024, 768, 512, 344, 248, 497, 182},
         {171, 284, 398, 512, 626, 740, 853}},
        // Wider than 1024: the capped window, and the chart laid out for it.
        {1280, 1024, {128, 128, 1152, 896}, {5, 5, 991, 607}, {1024, 768, 512, 344, 248, 497, 182},
         {171, 284, 398, 512, 626, 740, 853}},
    };
    for (const Case& s : cases) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(metallography::CreateWindows, s.w, s.h);
        ASSERT_TRUE(h.choose("&Übersicht"));
        ASSERT_TRUE(h.choose({"&Lichtmikroskopie", "Nuztzbare Wellenlängenbereiche in der Mikroskopie und Analytik "}));
        auto& f = h.form<TFormEWellenl>();
        ASSERT_EQ(&h.top(), &f);
        EXPECT_EQ(f.Caption(), "Wellenlängenbereiche");
        EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()}), s.window);
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), s.box);
        EXPECT_EQ(chartOf(f.Layout), s.chart);
        EXPECT_EQ(f.Layout.Decade, s.decades);

        const lk::WavelengthChart& k = f.Layout;
        const lk::test::Pixels box = h.grabBox("PaintBoxHaupt");
        const int bw = s.box.width(), bh = s.box.height();
        // The panel, 10 pixels in (20 at the bottom), whatever the scale.
        EXPECT_EQ(box.at(9, 100), kWindow);
        EXPECT_EQ(box.at(10, 100), kOutline);
        EXPECT_EQ(box.at(11, 100), kPanel);
        EXPECT_EQ(box.at(bw - 11, 100), kOutline);
        EXPECT_EQ(box.at(100, bh - 21), kOutline);
        EXPECT_EQ(box.at(100, bh - 20), kWindow);

        // The white field, W div 3 either side of the centre, inside the box.
        const int midY = (k.Yt + k.Yb) / 2;
        EXPECT_EQ(box.at(k.CX - k.W / 3, midY), kOutline);
        EXPECT_EQ(box.at(k.CX - k.W / 3 + 1, midY), kWhite);
        EXPECT_EQ(box.at(k.CX + k.W / 3 - 1, midY), kOutline);
        EXPECT_EQ(box.at(k.CX + k.W / 3, midY), kPanel);
        EXPECT_EQ(box.at(k.CX + 20, k.Yt), kOutline);
        EXPECT_EQ(box.at(k.CX + 20, k.Yb - 1), kOutline);

        // The visible band: 51 lines from red to violet.
        EXPECT_EQ(box.at(k.X0 - 1, midY), kWhite);
        EXPECT_EQ(box.at(k.X0, midY), kRed);
        EXPECT_EQ(box.at(k.X0 + 18, midY), 0x00FF00u);
        EXPECT_EQ(box.at(k.X0 + 41, midY), 0x0000FFu);
        EXPECT_EQ(box.at(k.X0 + 50, midY), kViolet);
        EXPECT_EQ(box.at(k.X0 + 51, midY), kWhite);

        // Marker lines in black above the field, bars with black outlines.
        const int markerTop = k.CY - lk::Round(k.H / 6.0);
        for (int x : {k.X0, k.X0 + 50, k.CX - lk::Round(k.W / 15.0), k.Decade[5]}) {
            EXPECT_EQ(box.at(x, k.Yt - 1), kBlack) << x;
            EXPECT_EQ(box.at(x, markerTop + 1), kBlack) << x;
            EXPECT_EQ(box.at(x, markerTop), kPanel) << x;
        }
        const int gTop = k.CY - lk::Round(k.H / 20.0), gBottom = k.CY - lk::Round(k.H / 40.0);
        EXPECT_EQ(box.at(k.Decade[3] + 33, (gTop + gBottom) / 2), kBlack);
        EXPECT_EQ(box.at(k.Decade[3] + 34, (gTop + gBottom) / 2), kPurple);
        const int xTop = k.CY + lk::Round(k.H / 8.0), xBottom = k.CY + lk::Round(k.H / 6.7);
        EXPECT_EQ(box.at(k.Decade[2], (xTop + xBottom) / 2), kBlack);
        EXPECT_EQ(box.at(k.Decade[2] + 1, (xTop + xBottom) / 2), kRed);

        // Texts in one height, Round(16 x ScaleY): the heading, the range names
        // and the decade labels.
        const int font = f.sy(16);
        struct Text {
            int x, y;
            std::uint32_t colour;
            const char* what;
        };
        const Text texts[] = {
            {k.CX - lk::Round(k.W / 2.3), lk::Round(k.CY - k.H / 2.5), kOutline, "heading, first line"},
            {k.CX - lk::Round(k.W / 2.3), lk::Round(k.CY - k.H / 2.8), kOutline, "heading, second line"},
            {k.Decade[0] - 20, lk::Round(k.CY - k.H / 4.7), kBlack, "Lichtmikroskopie"},
            {k.Decade[3], lk::Round(k.CY - k.H / 10.0), kPurple, "GAMMA-Strahlen"},
            {k.Decade[3], lk::Round(k.CY + k.H / 17.0), kRed, "Röntgenstrahlen"},
            {k.CX - lk::Round(k.W / 20.0), lk::Round(k.CY - k.H / 5.8), kRed, "Röntgenspektralanalyse"},
            {k.CX + lk::Round(k.W / 20.0), lk::Round(k.CY - k.H / 4.3), kRed, "Röntgenbeugung"},
        };
        for (const Text& t : texts) {
            const lk::Rect r = ink(box, t.colour, {t.x - 3, t.y, t.x + 6 * font, t.y + font});
            ASSERT_FALSE(r.empty()) << t.what;
            EXPECT_NEAR(r.left, t.x, 3) << t.what;
            EXPECT_GT(r.height(), font / 3) << t.what;
        }
        // "m" 40 pixels right of each decade, below the raised exponent.
        for (int x : k.Decade) {
            const int exponentBottom = k.CY + lk::Round(k.H / 4.8) + font;
            const int labelBottom = k.CY + lk::Round(k.H / 4.5) + font;
            const lk::Rect m = ink(box, kBlack, {x + 30, exponentBottom, x + 40 + font, labelBottom});
            ASSERT_FALSE(m.empty()) << x;
            EXPECT_NEAR(m.left, x + 40, 3) << x;
        }
        // The heading is the widest text, and ends inside the box.
        const lk::Rect heading = ink(box, kOutline, {11, 11, bw - 11, k.CY - k.H / 3});
        EXPECT_GT(heading.width(), 30 * font);
        EXPECT_LT(heading.right, bw - 11);
        // No visible-light label: only light microscopy is named left of the band.
        EXPECT_TRUE(ink(box, kBlack, {k.Decade[0] - 25, lk::Round(k.CY - k.H / 4.0), k.X0,
                                      lk::Round(k.CY - k.H / 4.7) - 1})
                        .empty());
    }
}

} // namespace
