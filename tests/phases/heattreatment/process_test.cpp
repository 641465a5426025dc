// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the heat-treatment process lessons: hardening and
// normalising (process course, micrographs at their columns, the ZTU curves,
// no two animations at once, what a repaint stops) and quenching and
// tempering (the eight-stage course and its ten picture events).
#include "harness/harness.h"

#include "phases/heattreatment/TFormHaerten.h"
#include "phases/heattreatment/TFormNormal.h"
#include "phases/heattreatment/TFormVergueten.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

const std::string kMenu = "&Wärmebehandlung";

struct Tick {
    int x;
    float y;
    int frame;
};
// Runs a timer of the top window to its end, recording the step state after
// every tick.
std::vector<Tick> run(lk::test::Harness& h, const std::string& timer, const phases::process::Steps& s)
{
    std::vector<Tick> ticks;
    while (h.timer(timer).Enabled() && ticks.size() < 2000) {
        h.tick(timer);
        ticks.push_back({s.CurveX, s.CurveY, s.FrameIndex});
    }
    return ticks;
}
// FrameIndex after the tick that reached each column.
std::map<int, int> framesByColumn(const std::vector<Tick>& ticks)
{
    std::map<int, int> m;
    for (const Tick& t : ticks)
        m.emplace(t.x, t.frame);
    return m;
}

// How many pixels of a 100 x 100 picture slot on PaintBoxHaupt differ between two takes.
int slotChanges(const lk::test::Pixels& before, const lk::test::Pixels& after, lk::Point at)
{
    return lk::test::differences(before, after, {at.x, at.y, at.x + 100, at.y + 100});
}

// ---------------------------------------------------------------- hardening and normalising

struct ProcessCase {
    const char* open;
    int ticks;              // of the whole process run
    int endX;
    std::map<int, int> frames; // FrameIndex after the tick reaching a column
};

const ProcessCase kProcesses[] = {
    {"Härten", 173, 215, {{41, 1}, {89, 1}, {97, 2}, {181, 11}, {189, 12}, {215, 13}}},
    {"Normalglühen",
     248,
     290,
     {{41, 1}, {89, 1}, {181, 11}, {189, 12}, {217, 12}, {218, 13}, {225, 20}, {226, 20}, {290, 20}}},
};

// The process runs its stages to the end; the micrographs advance at their
// columns; while it runs the ZTU animation cannot start, and when it ends
// that item is back while its own stays off.
TEST(HeatTreatProcess, CourseFramesAndBlocking)
{
    for (const auto& k : kProcesses) {
        SCOPED_TRACE(k.open);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, k.open}));
        auto& w = dynamic_cast<phases::process::HeatTreatWindow&>(h.top());
        ASSERT_TRUE(h.choose(w.Austenitisierung.Caption().c_str()));
        EXPECT_EQ(w.Step.CurveX, 40);
        EXPECT_FALSE(w.Austenitisierung.Enabled());
        EXPECT_FALSE(w.ZTUItem.Enabled());

        const auto ticks = run(h, "TimerZTA", w.Step);
        EXPECT_EQ(static_cast<int>(ticks.size()), k.ticks);
        EXPECT_EQ(w.Step.CurveX, k.endX);
        const auto frames = framesByColumn(ticks);
        for (const auto& [column, frame] : k.frames) {
            ASSERT_TRUE(frames.count(column)) << column;
            EXPECT_EQ(frames.at(column), frame) << "column " << column;
        }
        EXPECT_FALSE(w.Austenitisierung.Enabled());
        EXPECT_TRUE(w.ZTUItem.Enabled());
        // The hold at row 111 in red.
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 150, 111), kRed);
    }
}

// Hardening: the quench takes six ticks down to row 291, the martensite
// picture comes with the last; normalising: the cooling pictures come one a
// tick at columns 218 to 225 in the slot at (290, 170).
TEST(HeatTreatProcess, QuenchRowsAndCoolingPictures)
{
    {
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, "Härten"}));
        auto& w = h.form<phases::TFormHaerten>();
        ASSERT_TRUE(h.choose("&Austenitisierung und schnelle Abkühlung"));
        const auto ticks = run(h, "TimerZTA", w.Step);
        std::vector<int> rows;
        for (const Tick& t : ticks)
            if (t.x > 209)
                rows.push_back(lk::Round(t.y));
        EXPECT_EQ(rows, std::vector<int>({141, 171, 201, 231, 261, 291}));
    }
    {
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, "Normalglühen"}));
        auto& w = h.form<phases::TFormNormal>();
        ASSERT_TRUE(h.choose("&Austenitisierung und langsame Abkühlung"));
        while (w.Step.CurveX < 217)
            h.tick("TimerZTA");
        const lk::Point slot{290, 170};
        auto before = h.grabBox("PaintBoxHaupt");
        for (int column = 218; column <= 226; ++column) {
            h.tick("TimerZTA");
            ASSERT_EQ(w.Step.CurveX, column);
            const auto after = h.grabBox("PaintBoxHaupt");
            if (column <= 225)
                EXPECT_GT(slotChanges(before, after, slot), 200) << column;
            else
                EXPECT_LT(slotChanges(before, after, slot), 10) << column; // only the cooling line
            before = after;
        }
    }
}

struct ZtuCase {
    const char* open;
    const char* timer;
    int ticks;
    int endX;
    lk::Point picture; // the resulting structure, on PaintBoxHaupt
    int frameAfter;
};
const ZtuCase kZtuCurves[] = {
    {"Härten", "Timer600", 33, 102, {600, 170}, 13},
    {"Normalglühen", "Timer15", 73, 199, {650, 160}, 20},
};

// The ZTU curve runs to its end row and shows the resulting structure; the
// process item is blocked meanwhile.
TEST(HeatTreatZtu, CurveEndsWithItsPicture)
{
    for (const auto& k : kZtuCurves) {
        SCOPED_TRACE(k.open);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, k.open}));
        auto& w = dynamic_cast<phases::process::HeatTreatWindow&>(h.top());
        const auto before = h.grabBox("PaintBoxHaupt");
        ASSERT_TRUE(h.choose("Abkühlung im &ZTU-Schaubild"));
        EXPECT_FALSE(w.Austenitisierung.Enabled());
        const auto ticks = run(h, k.timer, w.Step);
        EXPECT_EQ(static_cast<int>(ticks.size()), k.ticks);
        EXPECT_EQ(w.Step.CurveX, k.endX);
        EXPECT_EQ(w.Step.FrameIndex, k.frameAfter);
        EXPECT_GT(slotChanges(before, h.grabBox("PaintBoxHaupt"), k.picture), 1000);
        EXPECT_TRUE(w.Austenitisierung.Enabled());
        EXPECT_FALSE(w.ZTUItem.Enabled());
    }
}

// Hardening's curve: a parabola to column 66, then straight; the dot at
// column 72 sits on the line at row 115. Normalising's: the arrest at row 36
// from column 147 to 157.
TEST(HeatTreatZtu, DotAndArrest)
{
    {
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, "Härten"}));
        auto& w = h.form<phases::TFormHaerten>();
        ASSERT_TRUE(h.choose("Abkühlung im &ZTU-Schaubild"));
        while (w.Step.CurveX < 72)
            h.tick("Timer600");
        EXPECT_EQ(w.Step.CurveX, 72);
        EXPECT_NEAR(w.Step.CurveY, 114.8, 0.01);
        EXPECT_GT(h.grabBox("PaintBoxLog", {65, 109, 71, 116}).count(0x000000), 10);
    }
    {
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose({kMenu, "Normalglühen"}));
        auto& w = h.form<phases::TFormNormal>();
        ASSERT_TRUE(h.choose("Abkühlung im &ZTU-Schaubild"));
        const auto ticks = run(h, "Timer15", w.Step);
        for (const Tick& t : ticks) {
            if (t.x >= 149 && t.x <= 159) {
                EXPECT_EQ(t.y, 36.0f) << t.x;
            }
        }
        EXPECT_EQ(h.boxPixel("PaintBoxLog", 152, 36), kRed);
    }
}

// A repaint stops whatever runs and frees both items; "&Löschen/Neu" too.
TEST(HeatTreatProcess, RepaintAndClearStopAndFree)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "Härten"}));
    auto& w = h.form<phases::TFormHaerten>();
    ASSERT_TRUE(h.choose("&Austenitisierung und schnelle Abkühlung"));
    h.tick("TimerZTA", 30);
    h.repaint();
    EXPECT_FALSE(h.timer("TimerZTA").Enabled());
    EXPECT_TRUE(w.Austenitisierung.Enabled());
    EXPECT_TRUE(w.ZTUWasserabkuehlung.Enabled());
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", 60, 250), kRed); // the ramp is gone

    ASSERT_TRUE(h.choose("Abkühlung im &ZTU-Schaubild"));
    h.tick("Timer600", 5);
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_FALSE(h.timer("Timer600").Enabled());
    EXPECT_TRUE(w.Austenitisierung.Enabled());
    EXPECT_TRUE(w.ZTUWasserabkuehlung.Enabled());
}

// The definition box: red, a white line along its top and left edges only.
TEST(HeatTreatProcess, DefinitionBoxEdges)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "Normalglühen"}));
    const lk::PaintBox& def = h.box("PaintBoxDef");
    EXPECT_EQ(def.Width(), 422);
    EXPECT_EQ(h.boxPixel("PaintBoxDef", 200, 0), kWhite);
    EXPECT_EQ(h.boxPixel("PaintBoxDef", 0, 100), kWhite);
    EXPECT_EQ(h.boxPixel("PaintBoxDef", def.Width() - 1, 100), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxDef", 200, def.Height() - 1), kRed);
}

// ---------------------------------------------------------------- quench and temper

// The eight stages run 457 ticks; the micrographs advance at their columns,
// each reached once; the quench lands on rows 172, 234 and 296.
TEST(QuenchAndTemper, StagesAndPictureEvents)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "Vergüten"}));
    auto& w = h.form<phases::TFormVergueten>();
    ASSERT_TRUE(h.choose("&Austenitisierung und schnelle Abkühlung"));
    EXPECT_FALSE(w.Austenitisierung.Enabled());
    const auto ticks = run(h, "TimerProzess", w.Step);
    EXPECT_EQ(ticks.size(), 457u);
    EXPECT_EQ(ticks.back().x, 666);
    EXPECT_EQ(ticks.back().y, 278);
    EXPECT_EQ(ticks[34].x, 225);  // tick 35: the austenitising box and the first austenite picture
    EXPECT_EQ(ticks[100].x, 293); // tick 101: martensite
    EXPECT_EQ(ticks[98].y, 110);
    EXPECT_EQ(ticks[99].y, 172); // the quench, three ticks; the third goes on at room temperature
    EXPECT_EQ(ticks[100].y, 234);
    EXPECT_EQ(ticks[101].y, 296);
    EXPECT_EQ(ticks[101].x, 296);

    const std::map<int, int> expected = {{191, 1}, {225, 1}, {230, 2}, {275, 11}, {280, 12}, {293, 13},
                                         {399, 14}, {400, 14}, {550, 19}, {580, 20}};
    const auto frames = framesByColumn(ticks);
    for (const auto& [column, frame] : expected) {
        ASSERT_TRUE(frames.count(column)) << column;
        EXPECT_EQ(frames.at(column), frame) << "column " << column;
    }
    EXPECT_FALSE(w.Austenitisierung.Enabled());
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 500, 146), kRed); // the tempering hold
}

TEST(QuenchAndTemper, RepaintStopsAndFrees)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "Vergüten"}));
    auto& w = h.form<phases::TFormVergueten>();
    ASSERT_TRUE(h.choose("&Austenitisierung und schnelle Abkühlung"));
    h.tick("TimerProzess", 120);
    h.repaint();
    EXPECT_FALSE(h.timer("TimerProzess").Enabled());
    EXPECT_TRUE(w.Austenitisierung.Enabled());
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", 250, 110), kRed);
}

} // namespace
