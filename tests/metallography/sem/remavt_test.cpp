// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: impact energy over temperature of a body-centred and a
// face-centred cubic steel with their fracture pictures, and the CrNi steel
// picture page.
#include "harness/harness.h"

#include "metallography/program.h"
#include "metallography/sem/TFormREMAvT.h"
#include "metallography/sem/TFormREMCrNi1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lk::test::Harness;
using metallography::TFormREMAvT;
using metallography::TFormREMCrNi1;

constexpr std::uint32_t kPanel = 0xFFE900, kWhite = 0xFFFFFF, kKrz = 0x800080, kRed = 0xFF0000, kBg = 0x5702E3,
                        kPage = 0xFFFF80;

TFormREMAvT& openAvT(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor"}));
    return h.form<TFormREMAvT>();
}

// Box pixel at a design point.
std::uint32_t at(Harness& h, const lk::Form& f, double x, double y)
{
    return h.boxPixel("PaintBoxHaupt", f.sx(x), f.sy(y));
}

TEST(REMAvTWindow, FrameAndStaticDiagram)
{
    for (const auto& [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(metallography::CreateWindows, w, hgt);
        TFormREMAvT& f = openAvT(h);
        EXPECT_EQ(f.WindowColor(), lk::hex(kBg));
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Name() + " " + m->Caption());
        EXPECT_EQ(menu, (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC", "StartKFZ1 Start K&FZ",
                                                  "StartKRZ1 Start K&RZ", "NeuZeichnen1 &Neu Zeichnen"}));
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{5, 5, 5 + f.sx(778), 5 + f.sy(500)}));
        EXPECT_FALSE(f.TimerKRZ.Enabled());
        EXPECT_FALSE(f.TimerKFZ.Enabled());
        // The sheet starts 5 pixels into the box; the box's first pixels stay
        // the window's colour.
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 2, 2), kBg);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 8, 8), kPanel);
        EXPECT_EQ(at(h, f, 150, 80), kWhite) << "diagram field";
        EXPECT_EQ(at(h, f, 60, 300), kPanel);
        // A dotted grid line: dots and gaps along it, nothing beside it.
        const auto grid = h.grabBox("PaintBoxHaupt", {f.sx(130), f.sy(100) - 1, f.sx(170), f.sy(100) + 2});
        int dots = 0;
        for (int x = f.sx(130); x < f.sx(170); ++x) {
            dots += grid.at(x, f.sy(100)) == 0x010000u;
            EXPECT_EQ(grid.at(x, f.sy(100) + 1), kWhite);
        }
        EXPECT_GT(dots, 5);
        EXPECT_LT(dots, f.sx(40));
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(135), f.sy(460)), 0x010000u) << "scale bar";
    }
}

// The body-centred cubic curve: 18 lower-shelf ticks, the joints where one
// tick draws two points, the scatter band growing by 1.3 and shrinking by 2.2,
// and the end in the 109th tick at T = 690.
TEST(REMAvTCurves, BodyCentredCubicCurveRunsItsPiecesAndEnds)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMAvT& f = openAvT(h);
    ASSERT_TRUE(h.choose("Start K&RZ"));
    struct Check {
        int ticks;      // after this many ticks
        double t, half; // the curve's next temperature and scatter half height
        int picture;
    };
    const Check checks[] = {
        {17, 215, 1.0, 1},   // lower shelf, the cleavage picture drawn at 210 and 215
        {18, 225, 2.3, 1},   // the tick of the 215 point also drew the first scatter point (220)
        {51, 395, 43.0, 1},  // the tick of the 385 point (half 43.9) also drew the first levelling-off point (45.2)
        {72, 505, -3.2, 1},  // the last levelling-off point and the first upper-shelf point
    };
    int done = 0;
    for (const Check& c : checks) {
        done += h.tick("TimerKRZ", c.ticks - done);
        SCOPED_TRACE(done);
        EXPECT_DOUBLE_EQ(f.Step.KrzT, c.t);
        EXPECT_NEAR(f.Step.ScatterHalf, c.half, 1e-9);
        EXPECT_EQ(f.Step.KrzPicture, c.picture);
        EXPECT_TRUE(f.TimerKRZ.Enabled());
    }
    EXPECT_EQ(done + h.tickUntilStopped("TimerKRZ"), 109);
    EXPECT_DOUBLE_EQ(f.Step.KrzT, 690);
    EXPECT_EQ(f.Step.KrzPicture, 2);

    // The curve's pieces on the screen: a lower-shelf point, a scatter point
    // stretched by its band, an upper-shelf point, and the explanation panel.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(130) + 5, f.sy(390) + 5), kKrz);
    const double e300 = 386 - (300.0 / 15 - 14) * (300.0 / 15 - 14);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(300) + 5, lk::Round(e300 - 15)), kKrz);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(600) + 5, f.sy(160 - 0.2 * 20) + 5), kKrz);
    EXPECT_EQ(at(h, f, 700, 499), kKrz) << "panel";

    // A further start adds one point at 690, then stops; the picture index is
    // past the list's end and draws nothing.
    const auto before = h.grabBox("PaintBoxHaupt", {f.sx(590), f.sy(170), f.sx(590) + 150, f.sy(170) + 100});
    ASSERT_TRUE(h.choose("Start K&RZ"));
    EXPECT_EQ(h.tickUntilStopped("TimerKRZ"), 1);
    EXPECT_EQ(f.Step.KrzPicture, 3);
    EXPECT_DOUBLE_EQ(f.Step.KrzT, 695);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(690) + 5, f.sy(f.Step.KrzE + 0.2) + 5), kKrz);
    EXPECT_TRUE(h.grabBox("PaintBoxHaupt", {f.sx(590), f.sy(170), f.sx(590) + 150, f.sy(170) + 100}) == before);
    EXPECT_TRUE(h.errors().empty());
}

TEST(REMAvTCurves, FaceCentredCubicCurveEndsWithItsSquareAt700)
{
    for (const auto& [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(metallography::CreateWindows, w, hgt);
        TFormREMAvT& f = openAvT(h);
        ASSERT_TRUE(h.choose("Start K&FZ"));
        EXPECT_EQ(h.tickUntilStopped("TimerKFZ"), 115);
        EXPECT_DOUBLE_EQ(f.Step.KfzT, 705);
        // The last square at T = 700, E = 76.5, 7 pixels whatever the screen.
        const int x = f.sx(700), y = f.sy(76.5);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x + 3, y + 3), kRed);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x + 12, y + 3), kWhite);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(130) + 3, f.sy(90) + 3), kRed) << "the first square";
        EXPECT_EQ(at(h, f, 700, 66), kRed) << "panel";

        // A further start stops in its first tick and draws nothing.
        const auto done = h.grabBox("PaintBoxHaupt");
        ASSERT_TRUE(h.choose("Start K&FZ"));
        EXPECT_EQ(h.tickUntilStopped("TimerKFZ"), 1);
        EXPECT_TRUE(h.grabBox("PaintBoxHaupt") == done);
    }
}

TEST(REMAvTCurves, BothCurvesRunTogetherAndNeuZeichnenOrClosingResets)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMAvT& f = openAvT(h);
    const auto painted = h.grabBox("PaintBoxHaupt");
    ASSERT_TRUE(h.choose("Start K&RZ"));
    ASSERT_TRUE(h.choose("Start K&FZ"));
    h.tick("TimerKRZ", 30);
    h.tick("TimerKFZ", 30);
    EXPECT_TRUE(f.TimerKRZ.Enabled());
    EXPECT_TRUE(f.TimerKFZ.Enabled());
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(f.TimerKRZ.Enabled());
    EXPECT_FALSE(f.TimerKFZ.Enabled());
    EXPECT_TRUE(h.grabBox("PaintBoxHaupt") == painted);
    EXPECT_DOUBLE_EQ(f.Step.KrzT, 130);
    EXPECT_DOUBLE_EQ(f.Step.ScatterHalf, 1.0);

    ASSERT_TRUE(h.choose("Start K&RZ"));
    h.tick("TimerKRZ", 40);
    h.esc();
    EXPECT_FALSE(f.TimerKRZ.Enabled());
    EXPECT_DOUBLE_EQ(f.Step.KrzT, 130);
    EXPECT_DOUBLE_EQ(f.Step.KrzE, 390);
    EXPECT_DOUBLE_EQ(f.Step.ScatterHalf, 1.0);
}

TEST(REMCrNi1Page, PageCentredAndPicturesOverItsRightHalf)
{
    for (const auto& [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(metallography::CreateWindows, w, hgt);
        ASSERT_TRUE(h.choose("&Übersicht"));
        ASSERT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Chrom-Nickel-Stahl mit BSE/SE-Detektor"}));
        auto& f = h.form<TFormREMCrNi1>();
        EXPECT_EQ(f.Caption(), "Austenitischer Chrom-Nickel-Stahl");
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{(w - 775) / 2, 5, (w - 775) / 2 + 775, 505}));
        EXPECT_EQ(f.ImageCr1.BoundsRect(), (lk::Rect{w / 2 - 20, 10, w / 2 - 20 + 393, 251}));
        EXPECT_EQ(f.ImageCr2.BoundsRect(), (lk::Rect{w / 2 - 20, 260, w / 2 - 20 + 393, 501}));
        EXPECT_EQ(f.ImageCr1.Picture().Width(), 393);
        EXPECT_EQ(f.ImageCr2.Picture().Height(), 241);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 3, 480), kPage);
        // Thirteen lines of text at x = 7: black pixels in each line's band.
        const auto page = h.grabBox("PaintBoxHaupt", {0, 0, 360, 500});
        for (int y : {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 370, 400}) {
            int black = 0;
            for (int yy = y; yy < y + 18; ++yy)
                for (int x = 7; x < 360; ++x)
                    black += page.at(x, yy) == 0x000000u;
            EXPECT_GT(black, 20) << "line at " << y;
        }
    }
}

} // namespace
