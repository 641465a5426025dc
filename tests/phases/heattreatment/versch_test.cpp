// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the tempering diagram: four straight-line curves with their
// own positions (so they may run together), their tick counts and end points,
// a finished curve chosen again, what a repaint resets, and the title strip.
#include "harness/harness.h"

#include "phases/heattreatment/TFormVersch.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pos = phases::TFormVersch::Pos;

struct CurveCase {
    const char* item;
    const char* timer;
    Pos phases::TFormVersch::Steps::*pos;
    int ticks;
    Pos end;
    std::uint32_t colour;
};
const CurveCase kCurves[] = {
    {"&Zugfestigkeit", "TimerZug", &phases::TFormVersch::Steps::PosZug, 37, {629, 307}, 0x800080},
    {"&Brucheinschnürung", "TimerBruchein", &phases::TFormVersch::Steps::PosBruchein, 29, {620, 326}, 0x008000},
    {"&Streckgrenze", "TimerStreck", &phases::TFormVersch::Steps::PosStreck, 36, {617, 396}, 0x0000FF},
    {"&Bruchdehnung", "TimerBruchde", &phases::TFormVersch::Steps::PosBruchde, 29, {620, 416}, 0xFF0000},
};

phases::TFormVersch& open(lk::test::Harness& h)
{
    EXPECT_TRUE(h.choose({"&Wärmebehandlung", "Vergütungsschaubild"}));
    return h.form<phases::TFormVersch>();
}

// All four curves run at the same time, each to its own end in its own
// number of ticks, in its colour; the items stay enabled.
TEST(TemperingDiagram, FourCurvesTogether)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    for (const auto& k : kCurves)
        ASSERT_TRUE(h.choose(k.item));
    std::vector<int> ticks(4, 0);
    for (int round = 0; round < 100; ++round) {
        for (size_t i = 0; i < 4; ++i)
            ticks[i] += h.tick(kCurves[i].timer);
    }
    for (size_t i = 0; i < 4; ++i) {
        const auto& k = kCurves[i];
        SCOPED_TRACE(k.item);
        EXPECT_EQ(ticks[i], k.ticks);
        const Pos p = w.Step.*k.pos;
        EXPECT_EQ(p.x, k.end.x);
        EXPECT_EQ(p.y, k.end.y);
        EXPECT_TRUE(h.item(k.item)->Enabled());
        // The middle of the line in the curve's colour.
        const Pos start = phases::TFormVersch::Steps{}.*k.pos;
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", (start.x + p.x) / 2 + 1, (start.y + p.y) / 2), k.colour);
    }
}

// A finished curve chosen again draws nothing new: one tick, label again, stop.
// A repaint stops running curves and puts them back to their starts.
TEST(TemperingDiagram, RepeatAndRepaint)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    ASSERT_TRUE(h.choose("&Streckgrenze"));
    h.tickUntilStopped("TimerStreck");
    ASSERT_TRUE(h.choose("&Streckgrenze"));
    EXPECT_EQ(h.tick("TimerStreck", 5), 1);
    EXPECT_EQ(w.Step.PosStreck.x, 617);

    ASSERT_TRUE(h.choose("&Bruchdehnung"));
    h.tick("TimerBruchde", 10);
    EXPECT_EQ(w.Step.PosBruchde.x, 185 + 150);
    h.repaint();
    EXPECT_FALSE(h.timer("TimerBruchde").Enabled());
    EXPECT_EQ(w.Step.PosBruchde.x, 185);
    EXPECT_EQ(w.Step.PosStreck.x, 185);
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", 300, 437), 0xFF0000u);
}

// The diagram box reaches 15 pixels above the client area; the title strip
// lies over its rows 16 to 45.
TEST(TemperingDiagram, TitleStripOverTheDiagram)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    EXPECT_EQ(w.PaintBoxHaupt.Top(), -15);
    EXPECT_EQ(w.PaintBoxTitel.Top() - w.PaintBoxHaupt.Top(), 16);
    EXPECT_EQ(w.PaintBoxTitel.Height(), 30);
    // The left axis title starts at row 43 of the diagram box: its top is
    // under the strip (gold there), its lower part shows white.
    EXPECT_EQ(h.pixel(w.PaintBoxTitel.Left() + 2, w.PaintBoxTitel.Top() + 15), 0xFFD700u);
}

} // namespace
