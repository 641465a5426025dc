// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the annealing processes: each band's tick count and
// description, the blocking of a second band while one runs, the band
// shapes that matter (diffusion narrowing, recrystallisation under the
// stress-relief band), what a repaint keeps and what it resets.
#include "harness/harness.h"

#include "phases/heattreatment/TFormGlueh.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kStressGreen = 0x008000, kRecrystGreen = 0x03D900, kRed = 0xFF0000, kPurple = 0x800080;
constexpr size_t kBaseLines = 5;

const std::vector<std::string> kBandItems = {"&Normalglühen", "&Diffusionsglühen", "&Spannungsfreiglühen",
                                             "&Rekristallisationsglühen", "&Weichglühen"};

phases::TFormGlueh& open(lk::test::Harness& h)
{
    EXPECT_TRUE(h.choose({"&Wärmebehandlung", "Glühverfahren"}));
    return h.form<phases::TFormGlueh>();
}

std::vector<bool> bandItemsEnabled(lk::test::Harness& h)
{
    std::vector<bool> v;
    for (const auto& caption : kBandItems)
        v.push_back(h.item(caption.c_str())->Enabled());
    return v;
}

struct BandCase {
    int band;
    const char* timer;
    int ticks;
    size_t blockLines;
    int describedInTick;
};
const BandCase kBands[] = {
    {0, "TimerNormal", 93, 7, 1}, {1, "TimerHomo", 86, 7, 1},  {2, "TimerArm", 93, 4, 1},
    {3, "TimerRe", 90, 7, 1},     {4, "TimerWeich", 95, 8, 6},
};

// Each band runs its ticks, adds its description in the named tick, blocks
// the other bands meanwhile (coarse-grain annealing stays free: it shares
// nothing) and leaves only its own item off.
TEST(AnnealingBands, TicksDescriptionAndBlocking)
{
    for (const auto& k : kBands) {
        const std::string& item = kBandItems[static_cast<size_t>(k.band)];
        SCOPED_TRACE(item);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        auto& w = open(h);
        EXPECT_EQ(h.timer(k.timer).Interval(), 1);
        ASSERT_TRUE(h.choose(item.c_str()));
        EXPECT_EQ(bandItemsEnabled(h), std::vector<bool>(5, false));
        EXPECT_TRUE(w.Grobkorn.Enabled());

        int ticks = 0, describedIn = 0;
        while (h.timer(k.timer).Enabled() && ticks < 500) {
            h.tick(k.timer);
            ++ticks;
            if (!describedIn && w.MemoErlaeuterung.Lines().size() > kBaseLines)
                describedIn = ticks;
        }
        EXPECT_EQ(ticks, k.ticks);
        EXPECT_EQ(describedIn, k.describedInTick);
        EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines + k.blockLines);
        std::vector<bool> after(5, true);
        after[static_cast<size_t>(k.band)] = false;
        EXPECT_EQ(bandItemsEnabled(h), after);
    }
}

// The diffusion band is 58 pixels wide up to column 540, then narrows by 4
// pixels a tick to 2 pixels and ends short of column 600.
TEST(AnnealingBands, DiffusionBandNarrows)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h);
    ASSERT_TRUE(h.choose("&Diffusionsglühen"));
    h.tickUntilStopped("TimerHomo");
    auto height = [&h](int column) { return h.grabBox("PaintBoxHaupt", {column, 130, column + 1, 220}).count(kRed); };
    EXPECT_NEAR(height(450), 58, 2);
    EXPECT_GT(height(556), height(572));
    EXPECT_GT(height(572), height(592));
    EXPECT_GT(height(592), 4);
    EXPECT_LT(height(592), 16);
    EXPECT_EQ(height(601), 0);
}

// The recrystallisation band (61 px) covers the stress-relief band (34 px)
// around row 330; a stress-relief band drawn before it comes back on top,
// one drawn after it paints over it directly.
TEST(AnnealingBands, StressReliefStaysOnTopOfRecrystallisation)
{
    for (const bool armFirst : {true, false}) {
        SCOPED_TRACE(armFirst ? "stress relief first" : "recrystallisation first");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        open(h);
        const char* first = armFirst ? "&Spannungsfreiglühen" : "&Rekristallisationsglühen";
        const char* second = armFirst ? "&Rekristallisationsglühen" : "&Spannungsfreiglühen";
        ASSERT_TRUE(h.choose(first));
        h.tickUntilStopped(armFirst ? "TimerArm" : "TimerRe");
        ASSERT_TRUE(h.choose(second));
        h.tickUntilStopped(armFirst ? "TimerRe" : "TimerArm");
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 335), kStressGreen);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 305), kRecrystGreen);
    }
}

// A repaint while a band is drawn keeps it running but takes the memo back to
// its base text (also what was typed into it); "&Löschen/Neu" stops it and
// frees every item.
TEST(AnnealingBands, RepaintKeepsRunningClearStops)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    ASSERT_TRUE(h.choose("&Normalglühen"));
    h.tick("TimerNormal", 20);
    ASSERT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines + 7);
    w.MemoErlaeuterung.Add(" getippt");
    const int x = w.Step.CurveX;
    h.repaint();
    EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines);
    EXPECT_TRUE(h.timer("TimerNormal").Enabled());
    EXPECT_EQ(bandItemsEnabled(h), std::vector<bool>(5, false));
    h.tick("TimerNormal");
    EXPECT_EQ(w.Step.CurveX, x + 4);

    ASSERT_TRUE(h.choose("&Grobkornglühen"));
    EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines + 10);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 206), kPurple);
    EXPECT_FALSE(w.Grobkorn.Enabled());

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_FALSE(h.timer("TimerNormal").Enabled());
    EXPECT_EQ(bandItemsEnabled(h), std::vector<bool>(5, true));
    EXPECT_TRUE(w.Grobkorn.Enabled());
    EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines);
}

// Every line of the memo fits its 250 pixels, the base text and each
// description the processes append: none runs on under the memo's edge where
// only the horizontal scroll bar would show it.
TEST(AnnealingMemo, EveryDescriptionFitsTheMemo)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    EXPECT_EQ(h.memoOverhang("MemoErlaeuterung"), 0) << "base text";
    for (const auto& k : kBands) {
        const std::string& item = kBandItems[static_cast<size_t>(k.band)];
        ASSERT_TRUE(h.choose(item.c_str()));
        h.tickUntilStopped(k.timer);
        EXPECT_EQ(h.memoOverhang("MemoErlaeuterung"), 0) << item;
    }
    ASSERT_TRUE(h.choose("&Grobkornglühen"));
    EXPECT_EQ(h.memoOverhang("MemoErlaeuterung"), 0) << "&Grobkornglühen";
    EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), kBaseLines + 7 + 7 + 4 + 7 + 8 + 10);
}

} // namespace
