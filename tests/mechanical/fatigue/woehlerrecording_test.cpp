// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a Wöhler curve: each amplitude runs one series (a wave of 73
// segments, then six result dots at its level), each series is matched only
// against its own condition, the probability lines become available after the
// tenth series and not before, and their colour carries over to the diagram's
// labels at the next paint.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauerWoehler.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Each probability line as the lesson's tables give it, in diagram units
// drawn at (0.67 u, 0.85 v): its five dots and the polyline through them in
// the condition's colour, its "P" label and the material's name. A dot that
// lies on a result of its own series (same colour, same level) cannot show as
// new; every other dot, the middle of every stretch of the line and the labels
// must.
TEST(WoehlerRecording, ProbabilityLinesShowTheirDotsLinesAndLabels)
{
    struct Line {
        const char* item;
        bool peened;
        int dots[5];
        lk::Point points[5];
        lk::Point label;
    };
    const Line lines[] = {
        {"Weichgeglüht 10%", false, {526, 440, 409, 360, 326}, {{530, 300}, {444, 275}, {411, 250}, {364, 200}, {330, 150}}, {470, 310}},
        {"Kugelgestrahlt 10%", true, {528, 414, 397, 366, 347}, {{532, 225}, {418, 200}, {401, 175}, {370, 135}, {351, 100}}, {470, 230}},
        {"Weichgeglüht 50%", false, {596, 470, 428, 373, 342}, {{600, 300}, {474, 275}, {432, 250}, {377, 200}, {346, 150}}, {570, 310}},
        {"Kugelgestrahlt 50%", true, {589, 432, 412, 385, 362}, {{593, 225}, {436, 200}, {416, 175}, {389, 135}, {366, 100}}, {590, 230}},
        {"Weichgeglüht 90%", false, {666, 506, 448, 393, 357}, {{670, 300}, {510, 275}, {452, 250}, {397, 200}, {361, 150}}, {680, 310}},
        {"Kugelgestrahlt 90%", true, {646, 466, 434, 401, 380}, {{650, 225}, {470, 200}, {438, 175}, {405, 135}, {384, 100}}, {670, 230}},
    };
    const int softLevels[] = {300, 275, 250, 200, 150}, peenedLevels[] = {225, 200, 175, 135, 100};
    // The results of the series: level and left edges of the six dots.
    struct Results {
        bool peened;
        int level;
        int dots[6];
    };
    const Results results[] = {
        {false, 150, {331, 338, 343, 348, 356, 362}}, {false, 200, {350, 366, 374, 384, 394, 400}},
        {false, 250, {413, 422, 433, 436, 442, 450}}, {false, 275, {456, 462, 466, 471, 501, 521}},
        {false, 300, {528, 553, 616, 646, 648, 650}}, {true, 100, {351, 356, 361, 366, 374, 381}},
        {true, 135, {361, 377, 382, 390, 399, 408}},  {true, 175, {396, 406, 413, 426, 430, 434}},
        {true, 200, {412, 432, 438, 444, 451, 456}},  {true, 225, {556, 565, 577, 587, 647, 651}},
    };
    auto at = [](double u, double v) { return lk::Point{lk::Round(0.67 * u), lk::Round(0.85 * v)}; };

    Harness h(mechanical::CreateWindows, 800, 600);
    open(h);
    for (const auto& item : kSoft)
        runSeries(h, "&Weichgeglüht", item);
    for (const auto& item : kPeened)
        runSeries(h, "&Kugelgestrahlt", item);
    ASSERT_TRUE(h.item("&Bruchwahrscheinlichkeit")->Enabled());
    lk::Canvas& c = h.box("PaintBoxWoehler").Canvas;

    for (const Line& line : lines) {
        SCOPED_TRACE(line.item);
        const std::uint32_t colour = line.peened ? kBlue : kRed;
        const int* levels = line.peened ? peenedLevels : softLevels;
        const lk::test::Pixels before = h.grabBox("PaintBoxWoehler");
        ASSERT_TRUE(h.choose({"&Bruchwahrscheinlichkeit", line.item}));
        const lk::test::Pixels after = h.grabBox("PaintBoxWoehler");
        for (int k = 0; k < 5; ++k) {
            // The dot fills most of its 8 x 8 units (the line alone crosses
            // less than half of them).
            const lk::Point a = at(line.dots[k], levels[k] - 4), b = at(line.dots[k] + 8, levels[k] + 4);
            int filled = 0, area = 0;
            for (int y = a.y; y < b.y; ++y)
                for (int x = a.x; x < b.x; ++x) {
                    ++area;
                    filled += after.at(x, y) == colour;
                }
            EXPECT_GE(filled, area * 7 / 10) << "dot " << k;
            bool onAResult = false;
            for (const Results& r : results)
                for (int u : r.dots)
                    onAResult = onAResult || (r.peened == line.peened && r.level == levels[k] && std::abs(u - line.dots[k]) < 12);
            const lk::Point centre = at(line.dots[k] + 4, levels[k]);
            if (!onAResult) {
                EXPECT_NE(before.at(centre.x, centre.y), colour) << "dot " << k;
            }
        }
        for (int k = 0; k < 4; ++k) {
            const lk::Point p = at((line.points[k].x + line.points[k + 1].x) / 2.0, (line.points[k].y + line.points[k + 1].y) / 2.0);
            EXPECT_EQ(after.at(p.x, p.y), colour) << "line between points " << k << " and " << k + 1;
            EXPECT_NE(before.at(p.x, p.y), colour) << "line between points " << k << " and " << k + 1;
        }
        // " P = ..%" in 12 pixels, the material's name in 20.
        auto ink = [&](const lk::test::Pixels& px, lk::Point at, const char* text, int height) {
            c.Font.Height = height;
            int n = 0;
            for (int y = at.y; y < at.y + height + 1; ++y)
                for (int x = at.x; x < at.x + c.TextWidth(text); ++x)
                    n += px.at(x, y) == colour;
            return n;
        };
        const lk::Point label = at(line.label.x, line.label.y);
        EXPECT_EQ(ink(before, label, " P = 10% ", 12), 0);
        EXPECT_GT(ink(after, label, " P = 10% ", 12), 15);
        const lk::Point name = line.peened ? at(440, 100) : at(90, 250);
        EXPECT_GT(ink(after, name, line.peened ? " AlMg4,5Mn kugelgestrahlt " : " AlMg4,5Mn weichgeglüht ", 20), 60);
    }
}

} // namespace
