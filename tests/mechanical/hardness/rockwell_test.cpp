// SPDX-License-Identifier: GPL-3.0-or-later
// The Rockwell lesson: the four intervals at their ticks (approach,
// preliminary force, test force, the hold at the bottom), the force labels
// and depth sketches they draw and wipe, and the finished state.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/hardness/TFormRockwell.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormRockwell;

constexpr std::uint32_t kField = 0xFFFF7F;
constexpr std::uint32_t kIndenter = 0xDE0000;
constexpr std::uint32_t kSpecimen = 0xC0C0C0;
constexpr std::uint32_t kOuter = 0x38FFFE;
constexpr std::uint32_t kBlack = 0x000000;

TFormRockwell& open(Harness& h)
{
    return mechanical::test::openLesson<TFormRockwell>(h, {"&Härteprüfung", "Härtemessung nach Rockwell"},
                                                       "TFormRockwell");
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
int count(Harness& h, int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    return h.grabBox("PaintBoxHaupt", {x1, y1, x2, y2}).count(colour);
}
bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

// The force labels left of the arrow.
int forceLabels(Harness& h) { return count(h, 60, 85, 200, 135, kBlack); }

void expectRestScene(Harness& h)
{
    EXPECT_EQ(px(h, 8, 240), kOuter);
    EXPECT_EQ(px(h, 12, 240), kField);     // the field reaches out to 10
    EXPECT_EQ(px(h, 212, 170), kIndenter); // holder
    EXPECT_EQ(px(h, 212, 203), kIndenter); // cone, tip at 205
    EXPECT_EQ(px(h, 212, 240), kField);
    EXPECT_EQ(px(h, 212, 275), kSpecimen);
    EXPECT_EQ(px(h, 100, 400), kField);    // no plan view
    EXPECT_EQ(forceLabels(h), 0);
}

TEST(Rockwell, RestSceneMenuAndMemo)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormRockwell& f = open(h);
    EXPECT_EQ(f.Caption(), "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)");
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 32);
    expectRestScene(h);
    EXPECT_EQ(h.item("&Berechnungsgrundlagen"), nullptr);
    EXPECT_TRUE(enabled(h, "&Start"));
}

// 65 ticks of approach, 3 under the preliminary force at 200 ms, 9 under the
// test force at 1.5 s, one hold of 3 s at the bottom, 75 fast ticks up.
TEST(Rockwell, RunThroughTheFourIntervals)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormRockwell& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(enabled(h, "&Start"));

    struct Stage {
        int ticks;
        int y;
        bool ascending;
        int interval;
        bool labels; // force labels shown
    };
    const Stage stages[] = {
        {64, 264, false, 10, false},
        {1, 265, false, 200, true}, // tip on the surface: "Prüfvorkraft Fo"
        {3, 268, false, 1500, true},
        {8, 276, false, 1500, true},
        {1, 276, true, 3000, true}, // lowest point, held 3 s
        {1, 275, true, 10, false},  // test force off, labels wiped
        {74, 201, true, 10, false},
    };
    for (const Stage& s : stages) {
        ASSERT_EQ(h.tick("TimerDown", s.ticks), s.ticks);
        EXPECT_EQ(f.Step.IndenterY, s.y);
        EXPECT_EQ(f.Step.Ascending, s.ascending) << s.y;
        EXPECT_EQ(f.TimerDown.Interval(), s.interval) << s.y;
        EXPECT_EQ(forceLabels(h) > 20, s.labels) << s.y;
        EXPECT_FALSE(enabled(h, "&Start"));
    }
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 1);
    EXPECT_EQ(f.Step.IndenterY, 200);
    EXPECT_TRUE(enabled(h, "&Start"));

    // Left behind: the impression from above, the depth sketches of tges and
    // t (of to only what lies right of the wiped area above the specimen),
    // a clean indenter.
    EXPECT_EQ(px(h, 200, 385), kSpecimen);
    EXPECT_EQ(px(h, 510, 282), kBlack);  // bottom of tges
    EXPECT_EQ(px(h, 500, 260), kBlack);  // its filled arrowhead
    EXPECT_EQ(px(h, 440, 250), kBlack);  // shaft of t
    EXPECT_EQ(px(h, 100, 282), kBlack);  // bottom line of t, out to 50
    EXPECT_EQ(px(h, 385, 250), kBlack);  // shaft of to, right of the wiped area

    EXPECT_EQ(px(h, 212, 170), kIndenter);
    EXPECT_EQ(px(h, 212, 240), kField);

    // Again from the finished state: repainted scene, same sequence.
    ASSERT_TRUE(h.choose("&Start"));
    expectRestScene(h);
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 153);
}

// The depth to is sketched when the test force comes on; a repaint loses the
// sketches and labels but the run goes on from where it is.
TEST(Rockwell, SketchesAndRepaint)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormRockwell& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerDown", 68);
    EXPECT_EQ(px(h, 385, 250), kBlack); // shaft of to
    EXPECT_EQ(px(h, 300, 273), kBlack); // tip line of to
    EXPECT_GT(count(h, 335, 210, 400, 228, kBlack), 10); // "Fo -> to"
    h.repaint();
    EXPECT_EQ(px(h, 385, 250), kField);
    EXPECT_EQ(forceLabels(h), 0);
    EXPECT_EQ(f.Step.IndenterY, 268);
    EXPECT_EQ(px(h, 212, 266), kIndenter); // the cone drawn where it is
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 85);

    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    expectRestScene(h);
    EXPECT_TRUE(enabled(h, "&Start"));
}

} // namespace
