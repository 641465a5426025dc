// Influences on the fatigue strength: the tree of factors, and the three
// Wöhler-diagram windows whose curves are traced row by row to their end, one
// curve running at a time, wiped or overlaid as the window does it.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauer2.h"
#include "mechanical/fatigue/TFormDauer3.h"
#include "mechanical/fatigue/TFormDauer4.h"
#include "mechanical/fatigue/TFormDauerEinfluss.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using mechanical::WoehlerPoint;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kGrid = 0xC0C0C0;

void open(Harness& h, const char* item, const char* className)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Dauerschwingversuch", item}));
    EXPECT_EQ(h.top().ClassName(), className);
}

TEST(WoehlerInfluence, TreeOfFactors)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss auf die Dauerfestigkeit", "TFormDauerEinfluss");
    auto& f = h.form<mechanical::TFormDauerEinfluss>();
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{30, 20, 780, 530}));
    EXPECT_EQ(f.PanelWerk.BoundsRect(), (lk::Rect{50, 80, 230, 120}));
    EXPECT_EQ(f.PanelWerk.Caption(), "Werkstoff");
    EXPECT_EQ(f.PanelSpFr.BoundsRect(), (lk::Rect{350, 385, 730, 415}));
    EXPECT_EQ(f.PanelSpFr.Caption(), "Spannungen und Frequenz");
    EXPECT_EQ(f.PanelMedi.GetFont().Height, 20);
    EXPECT_EQ(f.PanelUmge.GetFont().Height, 24);
    // A line from a group to its factors, in the box's coordinates: between
    // the group panel's right end (x 200) and the branch (x 300).
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 250, 210), 0x000000u);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 60), 0x000000u);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 250, 150), 0xFFFFFFu);
}

// Every curve: its ticks, where it ends, and a pixel of its trace.
TEST(WoehlerInfluence, CurvesRunToTheirEnds)
{
    struct Case {
        const char* window;
        const char* item;
        const char* className;
        const char* timer;
        int ticks;
        WoehlerPoint end;
        std::uint32_t colour;
        lk::Point onTrace;
    };
    const Case cases[] = {
        {"Einfluss des Kristallgitters", "Kubisch-&raumzentriertes Gitter", "TFormDauer2", "TimerKRZ", 128, {745, 348}, kRed, {600, 348}},
        {"Einfluss des Kristallgitters", "Kubisch-&flächenzentriertes Gitter", "TFormDauer2", "TimerKFZ", 87, {750, 375}, kRed, {260, 215}},
        {"Einfluss des Umgebungsmediums", "&Ausgangszustand", "TFormDauer3", "TimerKRZ", 128, {745, 348}, kBlue, {600, 348}},
        {"Einfluss des Umgebungsmediums", "K&orrosion", "TFormDauer3", "TimerKFZ", 100, {605, 440}, kRed, {560, 422}},
        {"Einfluss von Spannungen", "&Keine Eigenspannungen", "TFormDauer4", "TimerFrei", 129, {745, 348}, kBlue, {600, 348}},
        {"Einfluss von Spannungen", "&Zugeigenspannungen", "TFormDauer4", "TimerZug", 126, {745, 400}, kRed, {600, 400}},
        {"Einfluss von Spannungen", "&Druckeigenspannungen", "TFormDauer4", "TimerDruck", 131, {745, 292}, kGreen, {600, 292}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.className) + " " + k.item);
        Harness h(mechanical::CreateWindows, 800, 600);
        open(h, k.window, k.className);
        EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{13, 20, 783, 520}));
        ASSERT_TRUE(h.choose(k.item));
        EXPECT_EQ(h.tickUntilStopped(k.timer), k.ticks);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", k.onTrace.x, k.onTrace.y), k.colour);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 62, 100), k.colour); // the start at the tensile strength
        ASSERT_TRUE(h.choose("&Neu Zeichnen"));
        EXPECT_EQ(h.grabBox("PaintBoxHaupt", {51, 51, 749, 449}).count(k.colour), 0);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 80, 300), kGrid); // the grid line for 2 x 10^2
    }
}

// The three curves of residual stress, one after another, stand in one
// diagram with their fatigue-limit lines at 350, 400 and 293; starting one
// curve stops another where it stands.
TEST(WoehlerInfluence, ResidualStressCurvesOverlay)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss von Spannungen", "TFormDauer4");
    auto& f = h.form<mechanical::TFormDauer4>();
    ASSERT_TRUE(h.choose("&Keine Eigenspannungen"));
    h.tick("TimerFrei", 30);
    const WoehlerPoint stopped = f.Step.Frei;
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    EXPECT_FALSE(f.TimerFrei.Enabled());
    EXPECT_TRUE(f.TimerZug.Enabled());
    EXPECT_EQ(f.Step.Frei.X, stopped.X);
    EXPECT_EQ(f.Step.Zug.X, 60);

    ASSERT_TRUE(h.choose("&Keine Eigenspannungen")); // restarts from the left
    EXPECT_FALSE(f.TimerZug.Enabled());
    h.tickUntilStopped("TimerFrei");
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    h.tickUntilStopped("TimerZug");
    ASSERT_TRUE(h.choose("&Druckeigenspannungen"));
    h.tickUntilStopped("TimerDruck");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 350), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 400), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 293), kGreen);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 400), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 292), kGreen);

    // Closing during a run stops it.
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    h.esc();
    EXPECT_FALSE(f.TimerZug.Enabled());
}

// In the lattice window a curve item wipes the other curve first; in the
// corrosion window both curves stay.
TEST(WoehlerInfluence, LatticeCurvesWipeCorrosionCurvesStay)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss des Kristallgitters", "TFormDauer2");
    ASSERT_TRUE(h.choose("Kubisch-&raumzentriertes Gitter"));
    h.tickUntilStopped("TimerKRZ");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kRed);
    ASSERT_TRUE(h.choose("Kubisch-&flächenzentriertes Gitter"));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {51, 51, 749, 449}).count(kRed), 0);
    h.esc();

    open(h, "Einfluss des Umgebungsmediums", "TFormDauer3");
    ASSERT_TRUE(h.choose("&Ausgangszustand"));
    h.tickUntilStopped("TimerKRZ");
    ASSERT_TRUE(h.choose("K&orrosion"));
    h.tickUntilStopped("TimerKFZ");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 560, 422), kRed);
}

} // namespace
