// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of X-ray wavelength ranges: a window that fills any screen, with a
// chart laid out in proportion to the screen and fonts scaled by the window's
// own (uncapped) factors.
#include "harness/harness.h"
#include "ndt/program.h"
#include "ndt/radiography/TFormRoentgenA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using Chart = ndt::TFormRoentgenA::Chart;

constexpr std::uint32_t kPanel = 0xC1FFC1, kOutline = 0x010000, kWhite = 0xFFFFFF, kWindow = 0x00AA00;
constexpr std::uint32_t kViolet = 0xB400FF, kPurple = 0x800080, kRed = 0xFF0000, kBlack = 0x000000;

lk::Form& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"&Röntgenprüfung", "Wellenlängenbereiche"}));
    EXPECT_EQ(h.top().ClassName(), "TFormRoentgenA");
    return h.top();
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// Bounding box of the pixels of one colour inside r (box coordinates); empty if none.
lk::Rect ink(Harness& h, std::uint32_t colour, lk::Rect r)
{
    lk::Rect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (px(h, x, y) == colour) {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
            }
    return b.left == INT_MAX ? lk::Rect{} : b;
}

struct Screen {
    int w, h;
    double scaleX, scaleY;
    Chart chart;
};
const Screen kScreens[] = {
    {800, 600, 1.0, 1.0, {800, 600, 400, 260, {133, 222, 311, 400, 489, 578, 667}, 185, 380, 142}},
    {1024, 768, 1.28, 1.28, {1024, 768, 512, 344, {171, 284, 398, 512, 626, 740, 853}, 248, 497, 182}},
    {1280, 1024, 1.6, 1024 / 600.0, {1280, 1024, 640, 472, {213, 356, 498, 640, 782, 924, 1067}, 344, 676, 227}},
};

void expectChart(const Chart& a, const Chart& b)
{
    EXPECT_EQ((std::array{a.W, a.H, a.CX, a.CY, a.Yt, a.Yb, a.X0}), (std::array{b.W, b.H, b.CX, b.CY, b.Yt, b.Yb, b.X0}));
    EXPECT_EQ(a.Decade, b.Decade);
}

TEST(WavelengthChart, WindowAndChartFollowTheScreenAtAnySize)
{
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        expectChart(ndt::TFormRoentgenA::ChartFor(s.w, s.h), s.chart);

        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h);
        expectChart(h.form<ndt::TFormRoentgenA>().Layout, s.chart);
        EXPECT_EQ(f.Caption(), "Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden");
        EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
        // Uncapped: the whole screen, also beyond 1024 pixels.
        EXPECT_EQ((std::array{f.Left(), f.Top(), f.Width(), f.Height()}), (std::array{0, 0, s.w, s.h}));
        EXPECT_DOUBLE_EQ(f.ScaleX, s.scaleX);
        EXPECT_DOUBLE_EQ(f.ScaleY, s.scaleY);
        EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{5, 5, 5 + f.sx(780), 5 + f.sy(500)}));
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC (hidden)"}));
        EXPECT_EQ(f.FindAs<lk::StatusBar>("StatusBarHilfe")->SimpleText(), "ESC = Abbruch");

        // Panel outline at the scaled margins; the box is transparent outside it.
        const Chart& k = s.chart;
        const int boxW = f.sx(780), boxH = f.sy(500);
        EXPECT_EQ(px(h, f.sx(10) - 1, 300), kWindow);
        EXPECT_EQ(px(h, f.sx(10), 300), kOutline);
        EXPECT_EQ(px(h, boxW - f.sx(10) - 1, 300), kOutline);
        EXPECT_EQ(px(h, 300, boxH - f.sy(20) - 1), kOutline);
        EXPECT_EQ(px(h, 300, boxH - f.sy(20)), kWindow);

        // The white field spans W div 3 either side of the centre, Yt to Yb.
        const int fieldL = k.CX - s.w / 3, fieldR = k.CX + s.w / 3;
        const int midY = (k.Yt + k.Yb) / 2;
        EXPECT_EQ(px(h, fieldL - 1, midY), kPanel);
        EXPECT_EQ(px(h, fieldL, midY), kOutline);
        EXPECT_EQ(px(h, fieldL + 1, midY), kWhite);
        EXPECT_EQ(px(h, fieldR - 1, midY), kOutline);
        EXPECT_EQ(px(h, fieldR, midY), kPanel);
        EXPECT_EQ(px(h, k.CX + 20, k.Yt - 1), kPanel);
        EXPECT_EQ(px(h, k.CX + 20, k.Yt), kOutline);
        EXPECT_EQ(px(h, k.CX + 20, k.Yt + 1), kWhite);
        EXPECT_EQ(px(h, k.CX + 20, k.Yb - 1), kOutline);

        // Dotted lines at the five inner decades only.
        for (int i = 0; i < 7; ++i) {
            int dark = 0, light = 0;
            for (int y = k.Yt + 1; y < k.CY - s.h / 40 - 2; ++y)
                (px(h, k.Decade[static_cast<size_t>(i)], y) == kOutline ? dark : light) += 1;
            const bool inner = i >= 1 && i <= 5;
            EXPECT_EQ(dark > 10 && light > 10, inner) << "decade " << i << ": " << dark << " dark, " << light << " light";
        }

        // The visible band: 51 one-pixel lines from X0, red to violet.
        EXPECT_EQ(px(h, k.X0 - 1, midY), kWhite);
        EXPECT_EQ(px(h, k.X0, midY), kRed);
        EXPECT_EQ(px(h, k.X0 + 8, midY), 0xFFFF00u);
        EXPECT_EQ(px(h, k.X0 + 25, midY), 0x00FFC8u);
        EXPECT_EQ(px(h, k.X0 + 41, midY), 0x0000FFu);
        EXPECT_EQ(px(h, k.X0 + 50, midY), kViolet);
        EXPECT_EQ(px(h, k.X0 + 51, midY), kWhite);
        EXPECT_EQ(px(h, k.X0 + 20, k.Yt), 0x00FF32u); // over the field's outline,
        EXPECT_EQ(px(h, k.X0, k.Yb - 1), kRed);       // top and bottom

        // Gamma bar (purple) and X-ray bar (red), outlined with the band's last colour.
        const int gTop = k.CY - lk::Round(s.h / 20.0), gBottom = k.CY - lk::Round(s.h / 40.0);
        EXPECT_EQ(px(h, k.Decade[3] + 33, (gTop + gBottom) / 2), kViolet);
        EXPECT_EQ(px(h, k.Decade[3] + 34, (gTop + gBottom) / 2), kPurple);
        EXPECT_EQ(px(h, k.Decade[5] + 58, (gTop + gBottom) / 2), kPurple);
        EXPECT_EQ(px(h, k.Decade[5] + 60, (gTop + gBottom) / 2), kWhite);
        const int xTop = k.CY + lk::Round(s.h / 8.0), xBottom = k.CY + lk::Round(s.h / 6.7);
        EXPECT_EQ(px(h, k.Decade[2] + 1, (xTop + xBottom) / 2), kRed);
        EXPECT_EQ(px(h, k.Decade[2] + 1, xTop - 1), kWhite);
        EXPECT_EQ(px(h, k.Decade[5] + 49, xBottom - 1), kViolet);

        // Marker lines above the field: from Yt up to (not including) their tops.
        const int markerTop = k.CY - lk::Round(s.h / 6.0);
        const int diffTop = k.CY - s.h / 5, diffBottom = k.CY - lk::Round(s.h / 5.8);
        for (int x : {k.X0, k.X0 + 50, k.CX - lk::Round(s.w / 15.0), k.Decade[5]}) {
            EXPECT_EQ(px(h, x, k.Yt), kViolet) << x; // drawn over the band's first pixel
            EXPECT_EQ(px(h, x, k.Yt - 1), kViolet) << x;
            EXPECT_EQ(px(h, x, markerTop + 1), kViolet) << x;
            EXPECT_EQ(px(h, x, markerTop), kPanel) << x;
        }
        for (int x : {k.CX + lk::Round(s.w / 25.0), k.Decade[5]}) {
            EXPECT_EQ(px(h, x, diffTop - 1), kPanel) << x;
            EXPECT_EQ(px(h, x, diffTop), kViolet) << x;
            EXPECT_EQ(px(h, x, diffBottom - 1), kViolet) << x;
        }
    }
}

// Texts: where each label's glyphs lie, and that the heading's font scales
// with the window's vertical factor, also beyond 1024 pixels.
TEST(WavelengthChart, LabelsAndHeading)
{
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{800, 600}, Size{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h);
        const Chart k = h.form<ndt::TFormRoentgenA>().Layout;
        const int big = f.sy(18), small = f.sy(14);

        // Heading: three lines 25 design units apart, starting at sx(20).
        for (int line = 0; line < 3; ++line) {
            const int top = f.sy(20 + 25 * line);
            const lk::Rect r = ink(h, kOutline, {f.sx(20) - 5, top, f.sx(780) - f.sx(10) - 1, top + big});
            ASSERT_FALSE(r.empty()) << "heading line " << line;
            EXPECT_NEAR(r.left, f.sx(20), 3);
            EXPECT_GT(r.width(), 20 * big) << "heading line " << line;
            EXPECT_GT(r.height(), big / 2);
            if (line == 0) {
                // The first line in "MS Sans Serif" sy(18) pixels high: 18 at
                // 800 x 600, Round(18 * 1024 / 600) = 31 at 1280 x 1024.
                lk::Canvas& c = f.Canvas;
                c.Font = lk::Font{"MS Sans Serif", s.h == 600 ? 18 : 31, false, lk::clBlack};
                EXPECT_NEAR(r.width(), c.TextWidth("Wellenlängenbereiche für elektromagnetische Strahlung die in der"), 4);
            }
        }

        // "Sichtbares Licht" and "Lichtmikroskopie" in black left of the band.
        for (double d : {4.0, 4.7}) {
            const int top = lk::Round(k.CY - s.h / d);
            const lk::Rect r = ink(h, kBlack, {k.Decade[0] - 25, top, k.Decade[0] + 12 * big, top + big});
            ASSERT_FALSE(r.empty()) << d;
            EXPECT_NEAR(r.left, k.Decade[0] - 20, 3);
        }
        // "GAMMA-Strahlen" in purple, "Röntgenstrahlen", "Röntgenspektralanalyse"
        // and "Röntgenbeugung" in red.
        struct Label {
            int x, y;
            std::uint32_t colour;
        };
        const Label labels[] = {
            {k.Decade[3], lk::Round(k.CY - s.h / 10.0), kPurple},
            {k.Decade[3], lk::Round(k.CY + s.h / 20.0), kRed},
            {k.CX - lk::Round(s.w / 20.0), lk::Round(k.CY - s.h / 5.5), kRed},
            {k.CX + lk::Round(s.w / 25.0), lk::Round(k.CY - s.h / 4.0), kRed},
        };
        for (const Label& l : labels) {
            const lk::Rect r = ink(h, l.colour, {l.x - 5, l.y, l.x + 8 * big, l.y + big});
            ASSERT_FALSE(r.empty()) << l.x << "," << l.y;
            EXPECT_NEAR(r.left, l.x, 3) << l.x << "," << l.y;
            EXPECT_GT(r.height(), big / 2) << l.x << "," << l.y;
        }

        // Decade labels: "10" below each decade, the exponent raised beside it.
        for (int i = 0; i < 7; ++i) {
            const int x = k.Decade[static_cast<size_t>(i)];
            const int baseTop = k.CY + lk::Round(s.h / 4.5), expTop = k.CY + lk::Round(s.h / 4.8);
            const lk::Rect ten = ink(h, kBlack, {x - 12, baseTop, x + 8, baseTop + small});
            ASSERT_FALSE(ten.empty()) << "decade " << i;
            EXPECT_NEAR(ten.left, x - 10, 3) << "decade " << i;
            const lk::Rect exp = ink(h, kBlack, {x + 8, expTop, x + 28, baseTop});
            EXPECT_FALSE(exp.empty()) << "decade " << i;
            const lk::Rect m = ink(h, kBlack, {x + 29, baseTop + small / 3, x + 30 + small, baseTop + small});
            ASSERT_FALSE(m.empty()) << "decade " << i;
            EXPECT_NEAR(m.left, x + 30, 3) << "decade " << i;
        }
    }
}

} // namespace
