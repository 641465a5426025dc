// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the two isothermal ZTU diagrams (0.45 % and 0.70 % carbon):
// each isotherm's course, dots and end, the overlay's place, that a repaint
// lets an isotherm go on, and that no two isotherms are drawn at once.
#include "harness/harness.h"

#include "phases/program.h"
#include "phases/transformation/TFormZTUi045.h"
#include "phases/transformation/TFormZTUi07.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kRed = 0xFF0000;

const std::string kMenu = "Zeitabhängige Zustandsänderungen";
const std::vector<std::string> kItems = {"T = &20°C", "T = &330°C", "T = &530°C", "T = 670°C"};
const std::vector<std::string> kTimers = {"Timer20", "Timer330", "Timer530", "Timer670"};

phases::ztuiso::IsothermWindow& open(lk::test::Harness& h, bool is045)
{
    EXPECT_TRUE(h.choose({kMenu, is045 ? "Isothermes ZTU-Schaubild (C=0.45%)" : "Isothermes ZTU-Schaubild (C=0.70%)"}));
    if (is045)
        return h.form<phases::TFormZTUi045>();
    return h.form<phases::TFormZTUi07>();
}

std::vector<bool> itemsEnabled(lk::test::Harness& h)
{
    std::vector<bool> v;
    for (const auto& caption : kItems)
        v.push_back(h.item(caption.c_str())->Enabled());
    return v;
}

struct Dot {
    int column;
    std::uint32_t fill;
};
struct IsothermCase {
    bool is045;
    int isotherm; // 0..3: 20, 330, 530, 670 °C
    int row;      // the holding row in the overlay
    int endColumn;
    std::vector<Dot> dots;
};

const IsothermCase kIsotherms[] = {
    {true, 0, 270, 200, {}},
    {true, 1, 164, 220, {{92, kBlack}, {170, kWhite}}},
    {true, 2, 98, 220, {{56, kBlack}, {72, kBlue}, {102, kWhite}}},
    {true, 3, 50, 240, {{89, kBlack}, {128, kBlack}, {220, kWhite}}},
    {false, 0, 270, 200, {}},
    {false, 1, 164, 220, {{127, kBlack}, {176, kWhite}}},
    {false, 2, 98, 220, {{42, kBlack}, {72, kWhite}}},
    {false, 3, 50, 220, {{65, kBlack}, {72, kBlack}, {121, kWhite}}},
};

// Each isotherm quenches, holds one column a tick to its end column (two
// ticks short of it, since the arrow's tick already holds once), puts every
// dot on the holding line in the tick that reaches its column, and ends with
// its item off and the other items free again. While it runs the other
// isotherms cannot be started.
TEST(ZtuIsotherms, CourseDotsAndEnd)
{
    for (const auto& k : kIsotherms) {
        SCOPED_TRACE(std::string(k.is045 ? "0.45 " : "0.70 ") + kItems[static_cast<size_t>(k.isotherm)]);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        auto& w = open(h, k.is045);
        const std::string timer = kTimers[static_cast<size_t>(k.isotherm)];
        ASSERT_TRUE(h.choose(kItems[static_cast<size_t>(k.isotherm)].c_str()));
        std::vector<bool> running(4, false);
        running[static_cast<size_t>(k.isotherm)] = true;
        EXPECT_EQ(itemsEnabled(h), running);

        int ticks = 0;
        size_t nextDot = 0;
        while (h.timer(timer).Enabled() && ticks < 1000) {
            h.tick(timer);
            ++ticks;
            if (nextDot < k.dots.size() && w.Step.CurveX == k.dots[nextDot].column) {
                const int x = k.dots[nextDot].column;
                const auto area = h.grabBox("PaintBoxLog", {x - 6, k.row - 3, x + 4, k.row + 4});
                EXPECT_GT(area.count(k.dots[nextDot].fill), 3) << "dot at column " << x;
                ++nextDot;
            }
        }
        EXPECT_EQ(nextDot, k.dots.size());
        EXPECT_EQ(ticks, k.endColumn - 2);
        EXPECT_EQ(w.Step.CurveX, k.endColumn);
        EXPECT_EQ(w.Step.CurveY, k.row);
        // The holding line in red, up to the end arrow.
        EXPECT_EQ(h.boxPixel("PaintBoxLog", k.endColumn - 20, k.row), kRed);
        std::vector<bool> after(4, true);
        after[static_cast<size_t>(k.isotherm)] = false;
        EXPECT_EQ(itemsEnabled(h), after);
    }
}

// The quench falls 25 rows a column; the arrow's tick drops to the arrowhead
// and already holds once.
TEST(ZtuIsotherms, QuenchAndArrowTick)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h, true);
    ASSERT_TRUE(h.choose("T = &530°C"));
    h.tick("Timer530", 3);
    EXPECT_EQ(w.Step.CurveX, 3);
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 2, 50), kRed);
    h.tick("Timer530"); // fourth column: arrow B to row 75 + 21, then the first holding step
    EXPECT_EQ(w.Step.CurveX, 6);
    EXPECT_EQ(w.Step.CurveY, 98);
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 5, 90), kRed); // the head's vertical stroke
}

// A repaint wipes the overlay but the isotherm goes on from where it was;
// clicking its item again restarts it; "&Löschen/Neu" stops it and frees all.
TEST(ZtuIsotherms, RepaintContinuesRestartAndClear)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h, false);
    ASSERT_TRUE(h.choose("T = 670°C"));
    h.tick("Timer670", 60);
    const int x = w.Step.CurveX;
    EXPECT_EQ(h.boxPixel("PaintBoxLog", x - 5, 50), kRed);
    h.repaint();
    EXPECT_NE(h.boxPixel("PaintBoxLog", x - 5, 50), kRed);
    EXPECT_TRUE(h.timer("Timer670").Enabled());
    EXPECT_EQ(w.Step.CurveX, x);
    EXPECT_EQ(itemsEnabled(h), std::vector<bool>({false, false, false, true}));
    h.tick("Timer670");
    EXPECT_EQ(w.Step.CurveX, x + 1);

    ASSERT_TRUE(h.choose("T = 670°C")); // restart from the overlay's origin
    EXPECT_EQ(w.Step.CurveX, 0);
    h.tick("Timer670");
    EXPECT_EQ(w.Step.CurveX, 1);

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_FALSE(h.timer("Timer670").Enabled());
    EXPECT_EQ(itemsEnabled(h), std::vector<bool>(4, true));
}

// Finished isotherms stand together; a finished one's item stays off while
// another runs and after it, until "&Löschen/Neu" or closing.
TEST(ZtuIsotherms, FinishedItemsStayOffUntilClearedOrClosed)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h, true);
    ASSERT_TRUE(h.choose("T = &20°C"));
    h.tickUntilStopped("Timer20");
    ASSERT_TRUE(h.choose("T = &330°C"));
    EXPECT_EQ(itemsEnabled(h), std::vector<bool>({false, true, false, false}));
    h.tickUntilStopped("Timer330");
    EXPECT_EQ(itemsEnabled(h), std::vector<bool>({false, false, true, true}));
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 150, 270), kRed); // both lines stand
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 150, 164), kRed);

    ASSERT_TRUE(h.choose("T = &530°C"));
    h.tick("Timer530", 5);
    h.esc();
    open(h, true);
    EXPECT_EQ(itemsEnabled(h), std::vector<bool>(4, true));
    for (const auto& t : kTimers)
        EXPECT_FALSE(h.timer(t).Enabled());
}

// The overlay lies over the ZTU frame from about 815 °C down; the memo's
// lines as the windows give them.
TEST(ZtuIsotherms, OverlayPlaceAndMemo)
{
    for (const bool is045 : {true, false}) {
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        auto& w = open(h, is045);
        EXPECT_EQ(w.PaintBoxLog.Left(), w.PaintBoxHaupt.Left() + 400);
        EXPECT_EQ(w.PaintBoxLog.Top(), w.PaintBoxHaupt.Top() + 153);
        EXPECT_EQ(w.PaintBoxLog.Width(), 348);
        EXPECT_EQ(w.PaintBoxLog.Height(), 277);
        EXPECT_EQ(w.MemoErlaeuterung.Lines().size(), is045 ? 19u : 20u);
        EXPECT_EQ(w.MemoErlaeuterung.Width(), is045 ? 340 : 365);
    }
}

// The 0.45 % memo gives the start of pearlite at 670 °C where the diagram's
// second dot on that isotherm lies (column 128 of the log time axis).
TEST(ZtuIsotherms, MemoPearliteTimeMatchesTheDot)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h, true);
    std::string text;
    for (const auto& line : w.MemoErlaeuterung.Lines())
        text += line + "\n";
    const std::string before = "Haltezeit von etwa ";
    const size_t at = text.find(before);
    ASSERT_NE(at, std::string::npos) << text;
    const int seconds = std::stoi(text.substr(at + before.size()));
    EXPECT_NEAR(seconds, std::pow(10.0, 128 / 54.0 - 1), 1.0);
}

} // namespace
