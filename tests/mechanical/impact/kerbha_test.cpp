// SPDX-License-Identifier: GPL-3.0-or-later
// The impact hammer: the pendulum geometry, the swing in not-xor (no trace
// where the hammer has passed, the inverted mark of the start position), the
// end with the dimensions, and the menu's states.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/impact/TFormKerbHa.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormKerbHa;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBroken = 0xACACAC;

TFormKerbHa& open(Harness& h)
{
    return mechanical::test::openLesson<TFormKerbHa>(h, {"&Kerbschlagbiegeversuch", "Kerbschlaghammer"},
                                                     "TFormKerbHa");
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

TEST(KerbHa, PendulumGeometry)
{
    struct Case {
        int angle;
        lk::Point centre, armEnd;
    };
    const Case cases[] = {
        {20, {314, 70}, {304, 100}},
        {90, {419, 220}, {387, 220}},
        {180, {260, 379}, {260, 347}},
        {255, {106, 261}, {137, 253}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(mechanical::HammerCentre(k.angle), k.centre) << k.angle;
        EXPECT_EQ(mechanical::ArmEnd(k.angle), k.armEnd) << k.angle;
    }
}

TEST(KerbHa, LayoutAndScene)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormKerbHa& f = open(h);
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{260, 5, 780, 455}));
    EXPECT_EQ(f.PaintBox3achsig.BoundsRect(), (lk::Rect{8, 400, 408, 520}));
    EXPECT_EQ(f.PaintBoxProbe.BoundsRect(), (lk::Rect{420, 430, 780, 510}));
    EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{8, 3, 258, 383}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 21);
    EXPECT_EQ(f.Step.HammerAngle, 20); // set by the paint

    // Background: white at the top, yellow lower down (blue 255 - y / 2).
    EXPECT_GE(px(h, 300, 2), 0xFFFFFDu);
    EXPECT_NEAR(static_cast<int>(px(h, 450, 401) & 0xFF), 255 - 200, 1);
    EXPECT_EQ(px(h, 450, 401) >> 8, 0xFFFFu);
    EXPECT_EQ(px(h, 314, 70), kBlack);    // hammer core at 20 degrees
    EXPECT_EQ(px(h, 314, 45), 0x0000FFu); // its blue rim
    EXPECT_EQ(px(h, 292, 220), 0xC0C0C0u); // dial ring
    EXPECT_EQ(h.boxPixel("PaintBox3achsig", 100, 50), 0xC0C0C0u); // specimen bar
    EXPECT_EQ(h.boxPixel("PaintBox3achsig", 155, 66), 0xFFFF7Fu); // the notch
    EXPECT_EQ(h.boxPixel("PaintBox3achsig", 360, 63), kWhite);   // cross-section, lower part
    EXPECT_GT(h.grabBox("PaintBoxProbe", {150, 58, 290, 62}).count(0x010000), 100); // fraction bar
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Löschen/Neu"));
}

// 48 ticks draw the hammer from 20 to 255 degrees, the 49th finishes.
TEST(KerbHa, SwingLeavesNoTraceButTheStartMark)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormKerbHa& f = open(h);
    const std::uint32_t passed = px(h, 419, 220); // where the hammer is at 90 degrees
    const std::uint32_t beside = px(h, 280, 370); // behind the specimen
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Löschen/Neu"));

    // (296, 62) lies in the black core of the hammer at rest, outside the
    // hammer at 25 degrees.
    h.tick("TimerHammer1"); // both drawings at 20 cancel
    EXPECT_EQ(px(h, 296, 62), kBlack);
    EXPECT_EQ(f.Step.HammerAngle, 25);
    h.tick("TimerHammer1"); // the drawing at 20 inverts the static hammer
    EXPECT_EQ(px(h, 296, 62), kWhite);

    h.tick("TimerHammer1", 13); // drawn at 90 degrees
    EXPECT_EQ(f.Step.HammerPrevAngle, 90);
    EXPECT_NE(px(h, 419, 220), passed);
    h.tick("TimerHammer1", 5);
    EXPECT_EQ(px(h, 419, 220), passed); // wiped without a trace
    EXPECT_EQ(px(h, 296, 62), kWhite);  // the mark stays
    EXPECT_EQ(px(h, 280, 370), beside); // specimen not yet broken

    EXPECT_EQ(h.tickUntilStopped("TimerHammer1"), 29); // 49 in all
    EXPECT_EQ(f.Step.HammerAngle, 260);
    EXPECT_EQ(f.Step.HammerPrevAngle, 255);
    EXPECT_EQ(px(h, 280, 370), kBroken);
    EXPECT_EQ(px(h, 106, 271), kBlack);  // the hammer at 255 degrees, solid
    EXPECT_EQ(px(h, 460, 200), kBlack);  // dimension line of H
    EXPECT_EQ(px(h, 60, 300), kBlack);   // dimension line of h
    EXPECT_EQ(px(h, 460, 75), kBlack);   // arrowhead at the top of H
    EXPECT_EQ(px(h, 419, 220), passed);
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Löschen/Neu"));

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Löschen/Neu"));
    EXPECT_EQ(px(h, 314, 70), kBlack);
    EXPECT_NE(px(h, 106, 271), kBlack);
    EXPECT_NE(px(h, 460, 200), kBlack);
    EXPECT_EQ(px(h, 280, 370), beside);

    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerHammer1"), 49);
}

// A repaint mid-swing draws the hammer at rest and starts the swing again
// from the top; wiping the old frame then leaves an inverted mark.
TEST(KerbHa, RepaintRestartsTheSwing)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormKerbHa& f = open(h);
    const std::uint32_t passed = px(h, 419, 220);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHammer1", 15); // at 90 degrees
    h.repaint();
    EXPECT_EQ(f.Step.HammerAngle, 20);
    EXPECT_EQ(px(h, 419, 220), passed);
    h.tick("TimerHammer1"); // draws at 20, "wipes" at 90
    EXPECT_NE(px(h, 419, 220), passed);
    EXPECT_EQ(h.tickUntilStopped("TimerHammer1"), 48);

    // Closing stops a swing; the window opens at rest.
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHammer1", 10);
    h.esc();
    EXPECT_FALSE(f.TimerHammer1.Enabled());
    open(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Löschen/Neu"));
    EXPECT_EQ(px(h, 314, 70), kBlack);
}

// The end of the swing, around the hammer's centre at 255 degrees (106, 261):
// the last not-xor hammer (a disc of radius 20 drawn with the 15-pixel pen,
// 27 pixels in all) stays inverted, and the end tick draws the solid black
// hammer over it with the 1-pixel pen the tick's broken-specimen block set
// (radius 20), then its white striking edge up and to the left. Looked at
// along the rays to the left, downwards and down-left, clear of the arm and
// the edge.
TEST(KerbHa, EndDiscOverTheLastSwingDisc)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h);
    const lk::test::Pixels rest = h.grabBox("PaintBoxHaupt");
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHammer1", 48); // the last not-xor hammer at 255 degrees
    const lk::Point c{106, 261};
    struct Ray {
        int dx, dy; // per unit of the radius, over 2 for the diagonal
    };
    auto point = [&](const Ray& r, int radius) {
        const double len = std::hypot(r.dx, r.dy);
        return lk::Point{c.x + lk::Round(r.dx * radius / len), c.y + lk::Round(r.dy * radius / len)};
    };
    const Ray rays[] = {{-1, 0}, {0, 1}, {-1, 1}};
    auto inverted = [&](lk::Point p) { return ~rest.at(p.x, p.y) & 0xFFFFFFu; };
    for (const Ray& r : rays)
        for (int radius : {8, 15, 26}) {
            const lk::Point p = point(r, radius);
            EXPECT_EQ(px(h, p.x, p.y), inverted(p)) << "swing disc at " << p.x << "," << p.y;
        }
    EXPECT_EQ(h.tick("TimerHammer1"), 1);
    EXPECT_FALSE(h.timer("TimerHammer1").Enabled());
    for (const Ray& r : rays) {
        for (int radius : {0, 10, 19}) {
            const lk::Point p = point(r, radius);
            EXPECT_EQ(px(h, p.x, p.y), kBlack) << "end disc at " << p.x << "," << p.y;
        }
        for (int radius : {22, 26}) {
            const lk::Point p = point(r, radius);
            EXPECT_EQ(px(h, p.x, p.y), inverted(p)) << "ring of the swing disc at " << p.x << "," << p.y;
        }
        const lk::Point outside = point(r, 30);
        EXPECT_EQ(px(h, outside.x, outside.y), rest.at(outside.x, outside.y)) << outside.x << "," << outside.y;
    }
    // The striking edge: white, inside the disc up and to the left of the centre.
    EXPECT_EQ(px(h, 102, 245), kWhite);
}

} // namespace
