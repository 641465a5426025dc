// SPDX-License-Identifier: GPL-3.0-or-later
// The Vickers lesson: the run tick by tick with the dwell and the turn at
// 277, the plan view with the diagonals, the formula with and without the
// mean diagonal, and "&Start" available again at the end.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/hardness/TFormVickers.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormVickers;

constexpr std::uint32_t kField = 0xFFFF7F;
constexpr std::uint32_t kIndenter = 0xDE0000;
constexpr std::uint32_t kSpecimen = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;

TFormVickers& open(Harness& h)
{
    return mechanical::test::openLesson<TFormVickers>(h, {"&Härteprüfung", "Härtemessung nach Vickers"},
                                                      "TFormVickers");
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
int count(Harness& h, int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    return h.grabBox("PaintBoxHaupt", {x1, y1, x2, y2}).count(colour);
}
bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

// The bar of D = (d2 + d1) / 2.
int meanDiagonalBar(Harness& h) { return count(h, 445, 299, 505, 302, kBlack); }
// The fraction bar of HV = 0.189 * F / D².
int mainFractionBar(Harness& h) { return count(h, 345, 195, 475, 200, kBlack); }

void expectRestScene(Harness& h)
{
    EXPECT_EQ(px(h, 212, 170), kIndenter);  // holder
    EXPECT_EQ(px(h, 212, 195), kIndenter);  // pyramid above its tip at 200
    EXPECT_EQ(px(h, 212, 138), kIndenter);  // force arrowhead
    EXPECT_EQ(px(h, 212, 240), kField);
    EXPECT_EQ(px(h, 212, 273), kSpecimen);  // no impression
    EXPECT_EQ(px(h, 100, 400), kField);     // no plan view
    EXPECT_EQ(mainFractionBar(h), 0);
}

TEST(Vickers, RestSceneAndMemo)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormVickers& f = open(h);
    EXPECT_EQ(f.Caption(), "Härtemessung nach Vickers (DIN 50133)");
    for (const lk::PaintBox* box : {&f.PaintBoxHaupt, &f.PaintBoxDown})
        EXPECT_EQ(box->BoundsRect(), (lk::Rect{226, 10, 226 + 570, 10 + 480})) << box->Name();
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 27);
    EXPECT_EQ(f.MemoErlaeuterung.Line(26), " ");
    expectRestScene(h);
    EXPECT_GT(count(h, 50, 25, 300, 45, kBlack), 50); // "Eindringkörper: ..."
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Berechnungsgrundlagen"));
}

// 71 fast steps, the 1.5 s dwell from the tick that reaches 271, the turn in
// the tick that reaches 277 (fast again, one frame upwards already drawn),
// 76 steps up: 153 ticks. At the end "&Start" is enabled again.
TEST(Vickers, RunWithDwellTurnAndRestart)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormVickers& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Berechnungsgrundlagen"));

    struct Stage {
        int ticks;
        int y;
        bool ascending;
        int interval;
    };
    const Stage stages[] = {
        {70, 270, false, 10},
        {1, 271, false, 1500},
        {5, 276, false, 1500},
        {1, 276, true, 10}, // turned at 277
        {75, 201, true, 10},
    };
    for (const Stage& s : stages) {
        ASSERT_EQ(h.tick("TimerDown", s.ticks), s.ticks);
        EXPECT_EQ(f.Step.IndenterY, s.y);
        EXPECT_EQ(f.Step.Ascending, s.ascending) << s.y;
        EXPECT_EQ(f.TimerDown.Interval(), s.interval) << s.y;
        EXPECT_FALSE(enabled(h, "&Start"));
    }
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 1);
    EXPECT_EQ(f.Step.IndenterY, 200);

    // Finished: clean indenter, the V-shaped impression in the side view,
    // the square impression from above with d1 and d2, and the formula.
    EXPECT_EQ(px(h, 212, 170), kIndenter);
    EXPECT_EQ(px(h, 212, 240), kField);
    EXPECT_EQ(px(h, 212, 274), kField);     // impression in the side view
    EXPECT_EQ(px(h, 205, 285), kSpecimen);
    EXPECT_EQ(px(h, 200, 385), kSpecimen);  // inside the square
    EXPECT_EQ(px(h, 192, 390), kBlack);     // its left edge
    EXPECT_EQ(px(h, 100, 400), kSpecimen);  // specimen from above
    EXPECT_GT(count(h, 235, 413, 260, 435, kBlack), 5); // "d1"
    EXPECT_GT(mainFractionBar(h), 120);
    EXPECT_GT(meanDiagonalBar(h), 50); // from the turn
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Berechnungsgrundlagen"));
    EXPECT_FALSE(f.TimerDown.Enabled());

    // Starting again repaints the scene and runs the same sequence.
    ASSERT_TRUE(h.choose("&Start"));
    expectRestScene(h);
    EXPECT_EQ(f.TimerDown.Interval(), 10);
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 153);
}

// "&Berechnungsgrundlagen" draws the mean diagonal with the formula; the
// end of a run draws the formula without it, so after a repaint has wiped
// the plan view the bar stays away.
TEST(Vickers, MeanDiagonalOnlyWithTheFormulaItemOrTheTurn)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormVickers& f = open(h);
    ASSERT_TRUE(h.choose("&Berechnungsgrundlagen"));
    EXPECT_GT(mainFractionBar(h), 120);
    EXPECT_GT(meanDiagonalBar(h), 50);
    EXPECT_GT(count(h, 400, 350, 520, 430, kBlack), 50); // "d2 und d1 = Diagonale des Eindrucks"

    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    expectRestScene(h);
    EXPECT_EQ(meanDiagonalBar(h), 0);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerDown", 80);
    ASSERT_TRUE(f.Step.Ascending);
    EXPECT_GT(meanDiagonalBar(h), 50);
    h.repaint();
    EXPECT_EQ(meanDiagonalBar(h), 0);
    EXPECT_EQ(px(h, 212, 240), kIndenter); // holder at the current place (tip at 273)
    EXPECT_EQ(px(h, 212, 150), kField);     // the load rod is gone
    h.tickUntilStopped("TimerDown");
    EXPECT_GT(mainFractionBar(h), 120);
    EXPECT_EQ(meanDiagonalBar(h), 0);
}

TEST(Vickers, CloseDuringDwellResets)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormVickers& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerDown", 73);
    h.esc();
    EXPECT_FALSE(f.TimerDown.Enabled());
    EXPECT_EQ(f.Step.IndenterY, 200);
    open(h);
    expectRestScene(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Berechnungsgrundlagen"));
}

} // namespace
