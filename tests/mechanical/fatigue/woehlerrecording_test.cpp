// Recording a Wöhler curve: each amplitude runs one series (a wave of 73
// segments, then six result dots at its level), each series is matched only
// against its own condition, the probability lines become available after the
// tenth series and not before, and their colour carries over to the diagram's
// labels at the next paint.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauerWoehler.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using mechanical::TFormDauerWoehler;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

const std::vector<std::string> kSoft = {"Spannungsamplitude 180 N/qmm", "Spannungsamplitude 160 N/qmm",
                                        "Spannungsamplitude 140 N/qmm", "Spannungsamplitude 130 N/qmm",
                                        "Spannungsamplitude 120 N/qmm"};
const std::vector<std::string> kPeened = {"Spannungsamplitude 200 N/qmm", "Spannungsamplitude 185 N/qmm",
                                          "Spannungsamplitude 170 N/qmm", "Spannungsamplitude 160 N/qmm",
                                          "Spannungsamplitude 150 N/qmm"};

TFormDauerWoehler& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Dauerschwingversuch", "Aufnahme einer Woehlerkurve"}));
    EXPECT_EQ(h.top().ClassName(), "TFormDauerWoehler");
    return h.form<TFormDauerWoehler>();
}

// Runs one series to its end; returns its ticks.
int runSeries(Harness& h, const char* menu, const std::string& item)
{
    EXPECT_TRUE(h.choose({menu, item}));
    return h.tickUntilStopped("TimerSchwing");
}

// Dots of this colour in the diagram's plot (pixels).
int dots(Harness& h, std::uint32_t colour) { return h.grabBox("PaintBoxWoehler", {35, 44, 505, 380}).count(colour); }

TEST(WoehlerRecording, Layout)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauerWoehler& f = open(h);
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{4, 25, 792, 535}));
    EXPECT_EQ(f.PaintBoxWoehler.BoundsRect(), (lk::Rect{254, 75, 784, 515}));
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 240, 300), 0xE0E0E0u);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 100, 120), 0xFFFFFFu);
    // The diagram frame (50, 50)-(755, 450) in units lies at (34, 42)-(506, 382).
    EXPECT_EQ(h.boxPixel("PaintBoxWoehler", 34, 200), 0x000000u);
    EXPECT_EQ(h.boxPixel("PaintBoxWoehler", 505, 200), 0x000000u);
    EXPECT_EQ(h.boxPixel("PaintBoxWoehler", 190, 381), 0x000000u);
    EXPECT_EQ(h.boxPixel("PaintBoxWoehler", 54, 200), 0xC0C0C0u); // the grid line at u = 80
    EXPECT_FALSE(h.item("&Bruchwahrscheinlichkeit")->Enabled());
}

// One series: 73 wave segments from x = 32 to 178 within the amplitude; the
// results appear during the last ticks; the item is used up.
TEST(WoehlerRecording, OneSeries)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauerWoehler& f = open(h);
    ASSERT_TRUE(h.choose({"&Weichgeglüht", kSoft[0]}));
    EXPECT_FALSE(h.item("&Weichgeglüht")->Enabled());
    EXPECT_FALSE(h.item("&Kugelgestrahlt")->Enabled());
    EXPECT_EQ(f.Step.AmplitudeSoft, 90);
    EXPECT_EQ(h.tick("TimerSchwing", 68), 68);
    EXPECT_EQ(dots(h, kRed), 0);
    EXPECT_FALSE(f.Step.SeriesDone[0]);
    EXPECT_EQ(h.tick("TimerSchwing"), 1); // step 210: the results are in
    EXPECT_TRUE(f.Step.SeriesDone[0]);
    EXPECT_GT(dots(h, kRed), 6 * 8);
    EXPECT_EQ(69 + h.tickUntilStopped("TimerSchwing"), 73);
    EXPECT_EQ(f.Step.CycleStep, 218);
    EXPECT_EQ(f.Step.AmplitudeSoft, 0);
    EXPECT_TRUE(h.item("&Weichgeglüht")->Enabled());
    EXPECT_FALSE(h.item({"&Weichgeglüht", kSoft[0]})->Enabled());

    // The wave: within 90 pixels of the zero line, from x = 32 to 178.
    const auto plot = h.grabBox("PaintBoxHaupt", {31, 52, 219, 448});
    int top = 448, bottom = 0, right = 0;
    for (int y = 52; y < 448; ++y)
        for (int x = 31; x < 219; ++x)
            if (plot.at(x, y) == kRed) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    EXPECT_NEAR(top, 160, 2);
    EXPECT_NEAR(bottom, 340, 2);
    EXPECT_NEAR(right, 178, 2);

    // The next series wipes the wave but keeps the results.
    ASSERT_TRUE(h.choose({"&Kugelgestrahlt", kPeened[0]}));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {31, 52, 219, 448}).count(kRed), 0);
    EXPECT_GT(dots(h, kRed), 6 * 8);
}

// Both conditions have a series at 160 N/mm² (80 pixels): each records only
// its own. The probability menu opens after the tenth series, not the ninth.
TEST(WoehlerRecording, TenSeriesOpenTheProbabilityLines)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauerWoehler& f = open(h);
    EXPECT_EQ(runSeries(h, "&Weichgeglüht", kSoft[1]), 73);
    EXPECT_TRUE(f.Step.SeriesDone[1]);
    EXPECT_FALSE(f.Step.SeriesDone[8]); // the shot-peened 160 N/mm²
    EXPECT_EQ(dots(h, kBlue), 0);

    int done = 1;
    for (size_t i = 0; i < kSoft.size(); ++i)
        if (i != 1) {
            runSeries(h, "&Weichgeglüht", kSoft[i]);
            ++done;
        }
    for (size_t i = 0; i + 1 < kPeened.size(); ++i) {
        runSeries(h, "&Kugelgestrahlt", kPeened[i]);
        ++done;
    }
    ASSERT_EQ(done, 9);
    EXPECT_FALSE(h.item("&Bruchwahrscheinlichkeit")->Enabled());
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(f.Step.SeriesDone[i]) << i;
    EXPECT_FALSE(f.Step.SeriesDone[9]);

    runSeries(h, "&Kugelgestrahlt", kPeened[4]);
    EXPECT_TRUE(h.item("&Bruchwahrscheinlichkeit")->Enabled());
    for (const auto& item : kSoft)
        EXPECT_FALSE(h.item({"&Weichgeglüht", item})->Enabled());

    // A line, then the labels of the next paint in its colour.
    const auto labelsBefore = h.grabBox("PaintBoxWoehler", {8, 8, 200, 26});
    EXPECT_GT(labelsBefore.count(0x000000), 30);
    ASSERT_TRUE(h.choose({"&Bruchwahrscheinlichkeit", "Weichgeglüht 50%"}));
    EXPECT_FALSE(h.item({"&Bruchwahrscheinlichkeit", "Weichgeglüht 50%"})->Enabled());
    EXPECT_TRUE(f.Step.LineShown[1]);
    EXPECT_EQ(h.grabBox("PaintBoxWoehler", {8, 8, 200, 26}).count(kRed), 0); // this paint: still black
    ASSERT_TRUE(h.choose({"&Bruchwahrscheinlichkeit", "Kugelgestrahlt 90%"}));
    EXPECT_GT(h.grabBox("PaintBoxWoehler", {8, 8, 200, 26}).count(kRed), 30); // red from the last paint
    h.repaint();
    EXPECT_GT(h.grabBox("PaintBoxWoehler", {8, 8, 200, 26}).count(kBlue), 30);

    // "&Neu Zeichnen": nothing recorded, everything available again.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(h.item("&Bruchwahrscheinlichkeit")->Enabled());
    EXPECT_EQ(f.Step.SeriesDone, (std::array<bool, 10>{}));
    EXPECT_EQ(dots(h, kRed), 0);
    EXPECT_TRUE(h.item({"&Weichgeglüht", kSoft[1]})->Enabled());
    EXPECT_TRUE(h.item({"&Bruchwahrscheinlichkeit", "Weichgeglüht 50%"})->Enabled());
}

// "&Neu Zeichnen" or closing during a series stops it without a result.
TEST(WoehlerRecording, StoppedSeriesLeavesNoResult)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauerWoehler& f = open(h);
    ASSERT_TRUE(h.choose({"&Kugelgestrahlt", kPeened[2]}));
    h.tick("TimerSchwing", 40);
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(f.TimerSchwing.Enabled());
    EXPECT_FALSE(f.Step.SeriesDone[7]);
    EXPECT_TRUE(h.item({"&Kugelgestrahlt", kPeened[2]})->Enabled());

    // A repaint during a series wipes the wave; the series goes on.
    ASSERT_TRUE(h.choose({"&Kugelgestrahlt", kPeened[2]}));
    h.tick("TimerSchwing", 10);
    h.repaint();
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {31, 52, 219, 448}).count(kBlue), 0);
    EXPECT_EQ(10 + h.tickUntilStopped("TimerSchwing"), 73);
    EXPECT_TRUE(f.Step.SeriesDone[7]);

    ASSERT_TRUE(h.choose({"&Kugelgestrahlt", kPeened[3]}));
    h.tick("TimerSchwing", 5);
    h.esc();
    EXPECT_FALSE(f.TimerSchwing.Enabled());
    EXPECT_EQ(f.Step.AmplitudePeened, 0);
    EXPECT_FALSE(f.Step.SeriesDone[7]); // closing forgets the results
}

} // namespace
