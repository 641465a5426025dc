// SPDX-License-Identifier: GPL-3.0-or-later
// The two thermal-analysis windows: the cooling curves of both tables traced
// without a window (junctions, holds), then whole runs through the chain of
// the ten timers (ticks per part, arrival of each connecting line, the
// finished diagram) and the ways a run is reset.
#include "harness/harness.h"

#include "phases/binary/TFormAbZuTyp1.h"
#include "phases/binary/TFormAbZuTyp2.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::thermal::AnalysisWindow;
using phases::thermal::CoolingCurve;
using phases::thermal::Design;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF, kRed = 0xFF0000;
constexpr std::uint32_t kMelt = 0xFFE100, kSolid = 0x640000;

const std::vector<std::string> kCurveTimers{"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"};
const std::vector<std::string> kAllTimers{"Timer1", "Timer2",          "Timer3",        "Timer4",        "Timer5",
                                          "Timer6", "TimerVerbindung", "TimerSchmelze", "TimerLiquidus", "TimerFest"};

// Every point a curve draws, in order.
std::vector<lk::Point> pointsOf(const CoolingCurve& curve)
{
    std::vector<lk::Point> all;
    for (const auto& tick : phases::thermal::TraceCurve(curve))
        all.insert(all.end(), tick.begin(), tick.end());
    return all;
}

bool contains(const std::vector<lk::Point>& points, lk::Point p)
{
    return std::find(points.begin(), points.end(), p) != points.end();
}

int countAtY(const std::vector<lk::Point>& points, int y)
{
    return static_cast<int>(std::count_if(points.begin(), points.end(), [y](lk::Point p) { return p.y == y; }));
}

// The longest run of consecutive points at one height, in points.
int longestLevel(const std::vector<lk::Point>& points)
{
    int best = 1, run = 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        run = points[i].y == points[i - 1].y ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

// ---------------------------------------------------------------- the curve tables

struct CurveCase {
    const char* name;
    int ticks;
    std::vector<lk::Point> junctions; // rounded points where one segment hands over to the next
    lk::Point end;
};

void checkCurves(const Design& d, const std::vector<CurveCase>& cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CurveCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto ticks = phases::thermal::TraceCurve(d.curves[i]);
        EXPECT_EQ(static_cast<int>(ticks.size()), c.ticks);
        const std::vector<lk::Point> points = pointsOf(d.curves[i]);
        for (lk::Point j : c.junctions)
            EXPECT_TRUE(contains(points, j)) << j.x << ", " << j.y;
        EXPECT_EQ(points.back(), c.end);
        // One pixel of x per point, no gaps and no steps back.
        for (std::size_t k = 1; k < points.size(); ++k)
            ASSERT_EQ(points[k].x, points[k - 1].x + 1) << "after x = " << points[k - 1].x;
        EXPECT_EQ(points.front().x, d.curves[i].start.x + 1);
    }
}

TEST(AbZuTypCurves, Type1JunctionsAndTicks)
{
    checkCurves(phases::AbZuTyp1Design(),
                {
                    {"A", 98, {{20, 100}, {21, 100}}, {111, 343}},
                    {"L1", 97, {{85, 111}, {86, 110}, {125, 149}}, {170, 344}},
                    {"L2", 97, {{150, 130}, {190, 190}}, {230, 341}},
                    {"L3", 97, {{220, 161}, {260, 222}}, {290, 342}}, // 342.5 rounds to even
                    {"L4", 97, {{290, 202}, {330, 242}}, {350, 339}},
                    {"B", 97, {{360, 250}}, {410, 341}},
                });
}

TEST(AbZuTypCurves, Type2JunctionsAndTicks)
{
    checkCurves(phases::AbZuTyp2Design(),
                {
                    {"A", 100, {{10, 58}, {20, 120}}, {111, 342}},
                    {"L1", 97, {{71, 59}, {90, 156}, {91, 160}, {146, 269}}, {170, 342}},
                    {"L2", 97, {{131, 59}, {160, 214}, {161, 213}, {200, 267}}, {230, 342}},
                    {"L3", 98, {{191, 59}, {235, 270}}, {290, 340}},
                    {"L4", 97, {{251, 59}, {280, 205}, {325, 270}}, {350, 338}},
                    {"B", 98, {{311, 59}, {332, 145}}, {410, 338}},
                });
}

// Type 1: only the pure metals hold; the alloys solidify over a range, so no
// alloy curve stays level for more than a few pixels.
TEST(AbZuTypCurves, Type1HoldsOnlyOnThePureMetals)
{
    const Design& d = phases::AbZuTyp1Design();
    const auto a = pointsOf(d.curves[0]), b = pointsOf(d.curves[5]);
    EXPECT_EQ(countAtY(a, 100), 31); // x = 20 to 50
    EXPECT_EQ(longestLevel(a), 31);
    EXPECT_EQ(countAtY(b, 250), 31); // x = 360 to 390
    EXPECT_EQ(longestLevel(b), 31);
    for (int i = 1; i <= 4; ++i)
        EXPECT_LE(longestLevel(pointsOf(d.curves[static_cast<std::size_t>(i)])), 3) << "L" << i;
}

// Type 2: every alloy holds at the eutectic temperature (y = 270), the longer
// the nearer it lies to L3; the pure metals hold only at their own melting
// points. Counted are all points at 270, the junction into the hold included
// where it already lies there (L3, L4).
TEST(AbZuTypCurves, Type2EutecticHoldOnEveryAlloy)
{
    const Design& d = phases::AbZuTyp2Design();
    const int eutecticPoints[] = {0, 4, 10, 36, 11, 0};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(countAtY(pointsOf(d.curves[i]), 270), eutecticPoints[i]) << "curve " << i;
    EXPECT_EQ(countAtY(pointsOf(d.curves[0]), 120), 32); // A: x = 20 to 50, and 51 rounds to 120 too
    EXPECT_EQ(countAtY(pointsOf(d.curves[5]), 150), 28); // B: x = 333 to 360
    EXPECT_EQ(longestLevel(pointsOf(d.curves[3])), 36);  // L3 has no kink, only the hold
}

// ---------------------------------------------------------------- the windows

struct Window {
    const char* menuItem;
    const char* className;
};
const Window kType1{"Entstehung: Vollkommene Löslichkeit im flüssigen und festen Zustand ", "TFormAbZuTyp1"};
const Window kType2{
    "Entstehung: Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand ",
    "TFormAbZuTyp2"};

AnalysisWindow& open(Harness& h, const Window& w)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder", w.menuItem}));
    EXPECT_EQ(h.top().ClassName(), w.className);
    return static_cast<AnalysisWindow&>(h.top());
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

int enabledTimers(lk::Form& f)
{
    int n = 0;
    for (const std::string& t : kAllTimers)
        n += f.FindAs<lk::Timer>(t)->Enabled() ? 1 : 0;
    return n;
}

// The three field timers tick together, in the order they were switched on.
int runFields(Harness& h)
{
    int rounds = 0;
    while (h.timer("TimerFest").Enabled() || h.timer("TimerSchmelze").Enabled() || h.timer("TimerLiquidus").Enabled()) {
        for (const char* t : {"TimerSchmelze", "TimerLiquidus", "TimerFest"})
            h.tick(t);
        ++rounds;
        if (rounds > 1000)
            break;
    }
    return rounds;
}

// The curve timers one after the other; each hands over to the next.
std::vector<int> runCurves(Harness& h)
{
    std::vector<int> ticks;
    for (std::size_t i = 0; i < kCurveTimers.size(); ++i) {
        EXPECT_TRUE(h.timer(kCurveTimers[i]).Enabled()) << kCurveTimers[i];
        ticks.push_back(h.tickUntilStopped(kCurveTimers[i]));
    }
    return ticks;
}

TEST(AbZuTyp, WindowLayoutMenuAndExplanation)
{
    for (const Window& w : {kType1, kType2}) {
        SCOPED_TRACE(w.className);
        Harness h(phases::CreateWindows, 800, 600);
        AnalysisWindow& f = open(h, w);
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{2, 10, 796, 580}));
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{15, 10, 780, 430}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{15, 430, 780, 520}));
        EXPECT_EQ(h.shown({770, 510, 771, 511}).px.at(0), 0xFFFF7Fu); // the memo's pale yellow
        ASSERT_EQ(f.MemoErlaeuterung.Count(), 5);
        for (const std::string& line : f.MemoErlaeuterung.Lines())
            EXPECT_EQ(line.substr(0, 1), " ") << line;
        std::vector<std::string> menu;
        for (const lk::MenuItem* m : f.MenuItems())
            if (m->Visible())
                menu.push_back(m->Caption());
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "&Start", "&Neu Zeichnen"}));
        EXPECT_TRUE(f.Start.Enabled());
        EXPECT_EQ(enabledTimers(f), 0);
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
    }
}

// The static frame: the temperature background of the curves, the white
// diagram with its composition lines, the separator at x = 420.
TEST(AbZuTyp, StaticFrame)
{
    struct Case {
        Window w;
        std::uint32_t separator;
    };
    for (const Case& c : {Case{kType1, 0x410000}, Case{kType2, kWhite}}) {
        SCOPED_TRACE(c.w.className);
        Harness h(phases::CreateWindows, 800, 600);
        open(h, c.w);
        EXPECT_EQ(px(h, 200, 40), 0xFFFF00u);
        EXPECT_EQ(px(h, 200, 200), 0xFF7D00u); // green 255 - (200 - 70)
        EXPECT_EQ(px(h, 200, 400), 0x690000u); // red 905 - 2 x 400
        EXPECT_EQ(px(h, 420, 200), c.separator);
        EXPECT_EQ(px(h, 600, 200), kWhite);
        for (int x : phases::thermal::kCompositionX)
            EXPECT_EQ(px(h, x, 300), kBlack) << x;
        EXPECT_EQ(px(h, 300, 350), kBlack); // time axis
        EXPECT_EQ(px(h, 5, 300), kBlack);   // temperature axis
    }
}

// A whole run of type 1: the curves one after the other, the ten connecting
// lines arriving in the tick of their length, each with its end circle, then
// the three fields and the finished diagram.
TEST(AbZuTyp, Type1WholeRun)
{
    Harness h(phases::CreateWindows, 800, 600);
    AnalysisWindow& f = open(h, kType1);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(f.Start.Enabled());
    EXPECT_EQ(runCurves(h), (std::vector<int>{98, 97, 97, 97, 97, 97}));
    // The curves stand on the background: the holds of A and B, the ends.
    EXPECT_EQ(px(h, 35, 100), kBlack);
    EXPECT_EQ(px(h, 375, 250), kBlack);
    EXPECT_EQ(px(h, 111, 343), kBlack);
    EXPECT_EQ(px(h, 160, 200), 0xFF7D00u); // between the curves: background
    ASSERT_TRUE(h.timer("TimerVerbindung").Enabled());

    const auto& lines = f.design().connections;
    std::vector<int> arrived(lines.size(), 0);
    int tick = 0;
    while (h.timer("TimerVerbindung").Enabled()) {
        ASSERT_EQ(h.tick("TimerVerbindung"), 1);
        ++tick;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool there = f.Step.Lines[i] == lines[i].length();
            // The end circle appears in the tick of arrival, not before.
            if (there && arrived[i] == 0) {
                arrived[i] = tick;
                EXPECT_EQ(px(h, lines[i].toX + 1, lines[i].from.y), kBlue) << "line " << i;
            }
            if (!there) {
                ASSERT_EQ(px(h, lines[i].toX + 1, lines[i].from.y), kWhite) << "line " << i << " tick " << tick;
            }
        }
    }
    EXPECT_EQ(arrived, (std::vector<int>{430, 425, 385, 420, 380, 410, 370, 400, 360, 390}));
    EXPECT_EQ(px(h, 300, 100), 0x800080u); // the dotted line of A's melting point
    EXPECT_EQ(px(h, 19, 99), kBlue);       // its start circle

    EXPECT_EQ(runFields(h), 301);
    EXPECT_EQ(enabledTimers(f), 0);
    EXPECT_EQ(px(h, 700, 120), kMelt);
    EXPECT_EQ(px(h, 665, 210), kRed);
    EXPECT_EQ(px(h, 700, 300), kSolid);
    for (lk::Point frame : {lk::Point{449, 200}, {751, 200}, {600, 59}, {600, 351}})
        EXPECT_EQ(px(h, frame.x, frame.y), kRed) << frame.x << ", " << frame.y;
    for (lk::Point p : f.design().finish.circles)
        EXPECT_EQ(px(h, p.x + 1, p.y + 1), kBlue) << p.x << ", " << p.y;
    // The composition lines redrawn dotted in silver over the black ones.
    EXPECT_EQ(px(h, 450, 42), 0xC0C0C0u);
    EXPECT_EQ(px(h, 450, 45), kBlack);
    EXPECT_FALSE(f.Start.Enabled());       // only a repaint makes it available again
}

// A whole run of type 2: the eutectic line is the longest (545 ticks) and
// marks the alloys it passes; the fields below it and beside the two liquidus
// branches, and the two end circles drawn 2 pixels low.
TEST(AbZuTyp, Type2WholeRun)
{
    Harness h(phases::CreateWindows, 800, 600);
    AnalysisWindow& f = open(h, kType2);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(runCurves(h), (std::vector<int>{100, 97, 97, 98, 97, 98}));
    EXPECT_EQ(px(h, 40, 120), kBlack);  // hold of A
    EXPECT_EQ(px(h, 250, 270), kBlack); // eutectic hold of L3
    EXPECT_EQ(px(h, 345, 150), kBlack); // hold of B

    // Circles on the eutectic line at the four holds at once, then one per alloy passed.
    ASSERT_EQ(h.tick("TimerVerbindung"), 1);
    for (int x : {145, 200, 235, 325})
        EXPECT_EQ(px(h, x + 1, 271), kBlue) << x;
    EXPECT_EQ(px(h, 511, 271), kWhite);
    EXPECT_EQ(h.tick("TimerVerbindung", 510 - 145 - 1), 510 - 145 - 1);
    EXPECT_EQ(px(h, 511, 271), kBlue);
    EXPECT_EQ(px(h, 571, 271), kWhite);
    EXPECT_EQ(h.tickUntilStopped("TimerVerbindung"), 545 - (510 - 145));
    EXPECT_EQ(px(h, 691, 271), kBlue);

    EXPECT_EQ(runFields(h), 299);
    EXPECT_EQ(enabledTimers(f), 0);
    EXPECT_EQ(px(h, 700, 80), kMelt);
    EXPECT_EQ(px(h, 470, 180), kRed); // left two-phase field
    EXPECT_EQ(px(h, 730, 200), kRed); // right two-phase field
    EXPECT_EQ(px(h, 720, 330), kSolid);
    EXPECT_EQ(px(h, 449, 200), kRed);
    // The last two circles are outlines 2 pixels below the filled end circles:
    // their lower edge shows below the filled one.
    EXPECT_EQ(px(h, 750, 154), kBlue);
    EXPECT_EQ(px(h, 690, 206), kBlue);
    EXPECT_EQ(f.Step.Lines[3], 545);
}

// A repaint, "&Neu Zeichnen" or closing in the middle of a run: every timer
// off, the step state back at its start, the empty frame and "&Start" ready.
TEST(AbZuTyp, ResetMidRun)
{
    enum class How { Repaint, NeuZeichnen, Esc, Ende };
    for (const Window& w : {kType1, kType2}) {
        for (How how : {How::Repaint, How::NeuZeichnen, How::Esc, How::Ende}) {
            SCOPED_TRACE(std::string(w.className) + " " + std::to_string(static_cast<int>(how)));
            Harness h(phases::CreateWindows, 800, 600);
            AnalysisWindow& f = open(h, w);
            const lk::test::Pixels empty = h.grabBox("PaintBoxHaupt");
            ASSERT_TRUE(h.choose("&Start"));
            h.tickUntilStopped("Timer1");
            h.tickUntilStopped("Timer2");
            h.tick("Timer3", 20);
            ASSERT_NE(h.grabBox("PaintBoxHaupt"), empty);
            switch (how) {
            case How::Repaint: h.repaint(); break;
            case How::NeuZeichnen: ASSERT_TRUE(h.choose("&Neu Zeichnen")); break;
            case How::Esc: h.esc(); break;
            case How::Ende: ASSERT_TRUE(h.choose("&Ende")); break;
            }
            EXPECT_EQ(enabledTimers(f), 0);
            EXPECT_TRUE(f.Step == AnalysisWindow::Steps{});
            if (how == How::Esc || how == How::Ende) {
                ASSERT_NE(h.top().ClassName(), w.className);
                open(h, w);
            }
            EXPECT_TRUE(f.Start.Enabled());
            EXPECT_EQ(h.grabBox("PaintBoxHaupt"), empty);
            // A new run starts from the beginning.
            ASSERT_TRUE(h.choose("&Start"));
            EXPECT_EQ(h.tickUntilStopped("Timer1"), std::string(w.className) == "TFormAbZuTyp1" ? 98 : 100);
        }
    }
}

// Covering the window during the connecting lines stops the run as well.
TEST(AbZuTyp, RepaintDuringConnectingLines)
{
    Harness h(phases::CreateWindows, 800, 600);
    AnalysisWindow& f = open(h, kType1);
    const lk::test::Pixels empty = h.grabBox("PaintBoxHaupt");
    ASSERT_TRUE(h.choose("&Start"));
    runCurves(h);
    h.tick("TimerVerbindung", 100);
    h.repaint();
    EXPECT_EQ(enabledTimers(f), 0);
    EXPECT_TRUE(f.Start.Enabled());
    EXPECT_TRUE(f.Step == AnalysisWindow::Steps{});
    EXPECT_EQ(h.grabBox("PaintBoxHaupt"), empty);
}

} // namespace
