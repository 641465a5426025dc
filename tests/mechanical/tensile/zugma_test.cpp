// SPDX-License-Identifier: GPL-3.0-or-later
// The tensile testing machine: the crosshead rising at 100 ms a pixel, the
// clamp that switches to 5 s steps in the same tick, the fracture at 205,
// and "&Neu" / repaints in between.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/program.h"
#include "mechanical/tensile/TFormZUgMa.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormZUgMa;

constexpr std::uint32_t kGrip = 0x808000;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;

TFormZUgMa& open(Harness& h)
{
    return mechanical::test::openLesson<TFormZUgMa>(h, {"&Zugversuch", "Zugprüfmaschine"}, "TFormZUgMa");
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

// The machine at rest: crosshead bar at 170 (y 290 to 300), the specimen's
// upper head below the upper grip.
void expectRest(Harness& h)
{
    EXPECT_EQ(px(h, 230, 295), kGrip);
    EXPECT_EQ(px(h, 285, 192), kSilver); // upper head
    EXPECT_EQ(px(h, 285, 230), kSilver); // gauge length
    EXPECT_EQ(px(h, 285, 155), kWhite);  // the upper grip's slot, empty
    EXPECT_EQ(px(h, 230, 256), kWhite);
}

TEST(ZUgMa, LayoutAndMachine)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgMa& f = open(h);
    for (const lk::PaintBox* box : {&f.PaintBoxHaupt, &f.PaintBoxBew})
        EXPECT_EQ(box->BoundsRect(), (lk::Rect{278, 0, 278 + 510, 500})) << box->Name();
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 24);
    expectRest(h);
    EXPECT_EQ(px(h, 10, 10), 0x38FFFEu);
    EXPECT_EQ(px(h, 160, 300), 0x71FF91u); // frame
    EXPECT_EQ(px(h, 285, 120), kGrip);     // upper grip
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Neu"));
}

// 40 ticks up at 100 ms; the 40th clamps and already pulls once; two pulls
// at 5 s; the third breaks the specimen: 43 ticks.
TEST(ZUgMa, RiseClampPullBreak)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgMa& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_EQ(f.TimerBew.Interval(), 100);

    struct Stage {
        int ticks;
        int pos;
        bool pulling;
        int interval;
    };
    const Stage stages[] = {
        {39, 209, false, 100},
        {1, 208, true, 5000}, // clamped at 210, first pull drawn at 209
        {2, 206, true, 5000},
    };
    for (const Stage& s : stages) {
        ASSERT_EQ(h.tick("TimerBew", s.ticks), s.ticks);
        EXPECT_EQ(f.Step.CrossheadPos, s.pos);
        EXPECT_EQ(f.Step.Pulling, s.pulling) << s.pos;
        EXPECT_EQ(f.TimerBew.Interval(), s.interval) << s.pos;
        EXPECT_TRUE(f.TimerBew.Enabled());
        EXPECT_TRUE(enabled(h, "&Neu"));
    }
    // Stretched but whole: the head in the upper grip, the gauge continuous.
    EXPECT_EQ(px(h, 285, 155), kSilver);
    EXPECT_EQ(px(h, 285, 192), kSilver);
    EXPECT_EQ(px(h, 230, 295), kWhite); // the crosshead has left its rest
    EXPECT_EQ(px(h, 230, 258), kGrip);  // bar of the crosshead at 207

    EXPECT_EQ(h.tickUntilStopped("TimerBew"), 1);
    EXPECT_EQ(f.Step.CrossheadPos, 204);
    EXPECT_EQ(px(h, 285, 185), kSilver); // upper gauge
    EXPECT_EQ(px(h, 285, 192), kWhite);  // the gap of the fracture
    EXPECT_EQ(px(h, 285, 205), kSilver); // the stub on the lower head
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Neu"));

    ASSERT_TRUE(h.choose("&Neu"));
    expectRest(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_EQ(f.Step.CrossheadPos, 170);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerBew"), 43);
}

// A repaint draws the machine at the current position with a whole
// specimen; "&Neu" mid-motion stops it at rest.
TEST(ZUgMa, RepaintAndNeuDuringMotion)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgMa& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerBew", 20); // at 190
    h.repaint();
    EXPECT_EQ(px(h, 230, 275), kGrip); // bar at 190: y 270 to 280
    EXPECT_EQ(px(h, 230, 295), kWhite);
    EXPECT_EQ(h.tickUntilStopped("TimerBew"), 23);

    ASSERT_TRUE(h.choose("&Neu"));
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerBew", 41);
    ASSERT_TRUE(f.Step.Pulling);
    ASSERT_TRUE(h.choose("&Neu"));
    EXPECT_FALSE(f.TimerBew.Enabled());
    EXPECT_FALSE(f.Step.Pulling);
    expectRest(h);
}

} // namespace
