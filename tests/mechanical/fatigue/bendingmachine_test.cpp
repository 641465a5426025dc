// SPDX-License-Identifier: GPL-3.0-or-later
// The alternating bending machine: the static scene at 90 degrees, the quarter
// turns of the self-erasing mechanism with the one-pixel flip of rocker and
// spring, stop and start, "&Neu", and the crank counter that wraps at a turn.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauerWBM.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using lk::test::Harness;
using mechanical::MechanismAt;
using mechanical::NextCrank;
using mechanical::TFormDauerWBM;

constexpr std::uint32_t kSpecimen = 0x808080;
constexpr std::uint32_t kMachine = 0x008000;

TFormDauerWBM& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Dauerschwingversuch", "Wechselbiegemaschine"}));
    EXPECT_EQ(h.top().ClassName(), "TFormDauerWBM");
    return h.form<TFormDauerWBM>();
}

TEST(BendingMachine, CrankCounterAndPoints)
{
    // A quarter turn back per tick; a full turn comes back to 0, never below -270.
    const int counters[][2] = {{0, -90}, {-90, -180}, {-180, -270}, {-270, 0}};
    for (const auto& c : counters)
        EXPECT_EQ(NextCrank(c[0]), c[1]) << c[0];
    int counter = 0;
    for (int i = 0; i < 1000001; ++i)
        counter = NextCrank(counter);
    EXPECT_EQ(counter, -90);

    struct Case {
        int angle;
        double p0x, p1x, p2y, p3y, p4y;
    };
    const Case cases[] = {{90, 704, 708, 240, 253, 240}, {0, 700, 700, 248, 261, 245},
                          {-90, 696, 692, 240, 253, 240}, {-180, 700, 700, 232, 245, 235}};
    for (const Case& k : cases) {
        const auto m = MechanismAt(k.angle);
        EXPECT_NEAR(static_cast<double>(m.P0.x), k.p0x, 1e-9) << k.angle;
        EXPECT_NEAR(static_cast<double>(m.P1.x), k.p1x, 1e-9) << k.angle;
        EXPECT_NEAR(static_cast<double>(m.P2.y), k.p2y, 1e-9) << k.angle;
        EXPECT_NEAR(static_cast<double>(m.P3.y), k.p3y, 1e-9) << k.angle;
        EXPECT_NEAR(static_cast<double>(m.P4.y), k.p4y, 1e-9) << k.angle;
    }
}

// The middle row of the specimen's grey band in column 540, near its loaded end.
double specimenRow(Harness& h)
{
    const auto column = h.grabBox("PaintBoxHaupt", {540, 220, 541, 262});
    int sum = 0, n = 0;
    for (int y = 220; y < 262; ++y)
        if (column.at(540, y) == kSpecimen) {
            sum += y;
            ++n;
        }
    return n ? static_cast<double>(sum) / n : -1;
}

// The first and last row of the measuring rocker in column 100.
std::pair<int, int> rockerRows(const lk::test::Pixels& box)
{
    int first = -1, last = -1;
    for (int y = 230; y < 270; ++y)
        if (box.at(100, y) == kMachine) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

TEST(BendingMachine, QuarterTurnsAndTheRockerFlip)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauerWBM& f = open(h);
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{13, 10, 783, 530}));
    EXPECT_NEAR(specimenRow(h), 240, 1);
    const auto rest = h.grabBox("PaintBoxHaupt");
    const auto [restTop, restBottom] = rockerRows(rest);
    EXPECT_EQ(restBottom - restTop + 1, 12);
    EXPECT_NEAR((restTop + restBottom) / 2.0, 252, 1);

    ASSERT_TRUE(h.choose("&Start"));
    // The specimen's end follows the crank: 245, 240, 235, 240 for the angles 0, -90, -180, -270.
    const double rows[] = {245, 240, 235, 240};
    std::vector<lk::test::Pixels> turn;
    for (double row : rows) {
        ASSERT_EQ(h.tick("TimerRot"), 1);
        EXPECT_NEAR(specimenRow(h), row, 1) << f.CrankCounter;
        turn.push_back(h.grabBox("PaintBoxHaupt"));
    }
    EXPECT_EQ(f.CrankCounter, 0);
    // The rocker stands one pixel higher after odd ticks, at rest after even ones.
    for (int i = 0; i < 4; ++i) {
        const int up = i % 2 == 0 ? 1 : 0;
        EXPECT_EQ(rockerRows(turn[i]), std::make_pair(restTop - up, restBottom - up)) << i;
    }
    // A second turn repeats the first exactly.
    for (int i = 0; i < 4; ++i) {
        h.tick("TimerRot");
        EXPECT_EQ(h.grabBox("PaintBoxHaupt"), turn[i]) << i;
    }

    // Stop and start go on without a jump.
    h.tick("TimerRot");
    ASSERT_TRUE(h.choose("S&topp"));
    EXPECT_FALSE(f.TimerRot.Enabled());
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerRot");
    EXPECT_EQ(h.grabBox("PaintBoxHaupt"), turn[1]);

    // "&Neu": the scene at rest again; the counter goes on from where it was.
    const int counter = f.CrankCounter;
    ASSERT_TRUE(h.choose("&Neu"));
    EXPECT_FALSE(f.TimerRot.Enabled());
    EXPECT_EQ(h.grabBox("PaintBoxHaupt"), rest);
    EXPECT_EQ(f.CrankCounter, counter);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerRot");
    EXPECT_EQ(f.CrankCounter, NextCrank(counter));
    EXPECT_NEAR(specimenRow(h), 235, 1); // angle -180, the quarter after the one it stopped at

    h.esc();
    EXPECT_FALSE(f.TimerRot.Enabled());
    EXPECT_EQ(f.Step.Angle, 90);
}

} // namespace
