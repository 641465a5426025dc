// SPDX-License-Identifier: GPL-3.0-or-later
// The eutectic diagram with limited solubility: its curves meet at D, C and E,
// the four runs with their pictures, memo texts and menu locking, and the tie
// lines that vanish again.
#include "harness/harness.h"

#include "phases/binary/TFormZuTyp3.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::TFormZuTyp3;

TFormZuTyp3& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder", "Eutektisches System mit begrenzter Löslichkeit (\"Typ 3\")"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZuTyp3");
    return h.form<TFormZuTyp3>();
}

const char* const kItems[] = {"Start/StoppL&1", "Start/StoppL&2", "Start/StoppL&3", "Start/Stopp&L4"};

std::vector<bool> itemsEnabled(Harness& h)
{
    std::vector<bool> on;
    for (const char* item : kItems)
        on.push_back(h.item(item)->Enabled());
    return on;
}

lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt", {0, 0, 510, 395}); }

TEST(ZuTyp3Diagram, CurvesMeetAtTheirPoints)
{
    EXPECT_EQ(phases::Typ3LeftLiquidusY(20), 59);
    EXPECT_EQ(phases::Typ3LeftSolidusY(20), 58);  // A: 57.8
    EXPECT_EQ(phases::Typ3LeftLiquidusY(296), 222); // C
    EXPECT_EQ(phases::Typ3RightLiquidusY(296), 223); // 222.68: drawn from C at 222
    EXPECT_EQ(phases::Typ3LeftSolidusY(112), 222); // D: 221.72
    EXPECT_EQ(phases::Typ3LeftSolvusY(112), 220);  // 219.64
    EXPECT_EQ(phases::Typ3LeftSolvusY(89), 369);   // 368.91
    EXPECT_EQ(phases::Typ3RightSolidusY(434), 222); // E: 222.11
    EXPECT_EQ(phases::Typ3RightSolvusY(434), 221);  // 220.8
    EXPECT_EQ(phases::Typ3RightLiquidusY(315), 207);
    EXPECT_EQ(phases::Typ3RightSolidusY(443), 207); // 206.58
}

TEST(ZuTyp3, WindowLayoutMenuAndExplanation)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(phases::CreateWindows, w, hgt);
        TFormZuTyp3& f = open(h);
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{(w - 796) / 2, (hgt - 580) / 2, 796, 580}));
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{288, 5, 798, 515}));
        EXPECT_EQ(f.PaintBoxUmwandlung.BoundsRect(), (lk::Rect{288, 5, 798, 515}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{0, 0, 290, f.ClientHeight() - f.StatusBarHilfe.Height()}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
    }
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp3& f = open(h);
    std::vector<std::string> menu;
    for (const lk::MenuItem* m : f.MenuItems())
        if (m->Visible())
            menu.push_back(m->Caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", kItems[0], kItems[1], kItems[2], kItems[3], "&Löschen/Neu"}));
    ASSERT_EQ(f.MemoErlaeuterung.Count(), 26);
    int empty = 0;
    for (const std::string& line : f.MemoErlaeuterung.Lines()) {
        EXPECT_EQ(line.substr(0, 1), " ") << line;
        empty += line == " ";
    }
    EXPECT_EQ(empty, 2);
}

// Each run takes 88 ticks, shows its whole picture sequence, appends its text,
// and leaves no moving tie line behind: after the run the rows of its tie
// steps look as they did before, where no permanent line crosses them.
struct RunCase {
    int item;
    const char* timer;
    int TFormZuTyp3::Steps::*picture;
    int pictures; // the index after the run
    int memoLines;
    int tieY;   // a row of the moving tie line (box coordinates)...
    int probeX; // ...and a pixel on it away from permanent lines
};

TEST(ZuTyp3, EachRunAlone)
{
    const RunCase cases[] = {
        {0, "TimerL1", &TFormZuTyp3::Steps::BildL1, 16, 7, 99, 100},
        {1, "TimerL2", &TFormZuTyp3::Steps::BildL2, 29, 9, 186, 150},
        {2, "TimerL3", &TFormZuTyp3::Steps::BildL3, 2, 9, 302, 250},
        {3, "TimerL4", &TFormZuTyp3::Steps::BildL4, 21, 10, 171, 400},
    };
    for (const RunCase& r : cases) {
        SCOPED_TRACE(r.timer);
        Harness h(phases::CreateWindows, 800, 600);
        TFormZuTyp3& f = open(h);
        const auto still = grab(h);
        ASSERT_TRUE(h.choose(kItems[r.item]));
        std::vector<bool> locked(4, false);
        locked[r.item] = true;
        EXPECT_EQ(itemsEnabled(h), locked);

        int ticks = 0;
        bool tieSeen = false;
        while (h.tick(r.timer) == 1) {
            ++ticks;
            if (h.boxPixel("PaintBoxHaupt", r.probeX, r.tieY) != still.at(r.probeX, r.tieY))
                tieSeen = true;
        }
        EXPECT_EQ(ticks, 88);
        EXPECT_TRUE(tieSeen);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", r.probeX, r.tieY), still.at(r.probeX, r.tieY));
        EXPECT_EQ(f.Step.*r.picture, r.pictures);
        EXPECT_EQ(f.MemoErlaeuterung.Count(), 26 + r.memoLines);
        std::vector<bool> after(4, true);
        after[r.item] = false;
        EXPECT_EQ(itemsEnabled(h), after);
    }
}

// Runs follow each other without a repaint, the memo collects their texts in
// the order run; "&Löschen/Neu" brings back the bare diagram and all items.
TEST(ZuTyp3, RunsInAnyOrderThenClear)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp3& f = open(h);
    const auto still = grab(h);
    for (int item : {3, 0, 2, 1}) {
        ASSERT_TRUE(h.choose(kItems[item]));
        EXPECT_EQ(h.tickUntilStopped(std::string("TimerL") + char('1' + item)), 88);
    }
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(f.MemoErlaeuterung.Count(), 26 + 10 + 7 + 9 + 9);
    EXPECT_EQ(f.MemoErlaeuterung.Line(26), " " + std::string(51, '-'));
    EXPECT_EQ(f.MemoErlaeuterung.Line(27), " Legierung 4: ");
    EXPECT_EQ(f.MemoErlaeuterung.Line(37), " Legierung 1: ");
    EXPECT_EQ(f.MemoErlaeuterung.Line(51), "    Schmelze --> Alpha-MK + Beta-MK");
    EXPECT_EQ(f.MemoErlaeuterung.Line(53), " Legierung 2:");

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 26);
    EXPECT_EQ(f.Step.PositionL2, TFormZuTyp3::kStartY);
    EXPECT_EQ(lk::test::differences(grab(h), still), 0);
}

// The own item pauses and resumes a run where it stopped, with the same
// picture as a run straight through; Esc closes and resets.
TEST(ZuTyp3, PauseResumeAndClose)
{
    lk::test::Pixels straight;
    {
        Harness h(phases::CreateWindows, 800, 600);
        open(h);
        ASSERT_TRUE(h.choose(kItems[1]));
        h.tickUntilStopped("TimerL2");
        straight = grab(h);
    }
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp3& f = open(h);
    ASSERT_TRUE(h.choose(kItems[1]));
    h.tick("TimerL2", 50);
    const int y = f.Step.PositionL2;
    ASSERT_TRUE(h.choose(kItems[1]));
    EXPECT_FALSE(f.TimerL2.Enabled());
    ASSERT_TRUE(h.choose(kItems[1]));
    EXPECT_EQ(f.Step.PositionL2, y);
    EXPECT_EQ(h.tickUntilStopped("TimerL2"), 88 - 50);
    EXPECT_EQ(lk::test::differences(grab(h), straight), 0);

    h.esc();
    ASSERT_NE(&h.top(), static_cast<lk::Form*>(&f));
    EXPECT_EQ(f.Step.PositionL2, TFormZuTyp3::kStartY);
    EXPECT_TRUE(f.StartL2.Enabled());
}

// The moving tie lines of every run at the rows and between the compositions
// the lesson's tables give (written out here from the lesson, not taken from
// the window): in the tick of a tie step the row of the new line changes from
// one pixel left of s to one right of t (the 2-pixel pen's round ends) and
// nowhere else; the alloy's cooling line lies between s and t. L(2) and L(3)
// draw their tie lines one row above the position.
TEST(ZuTyp3, TieLinesFollowTheLessonsTable)
{
    struct Tie {
        int y, s, t;
    };
    // L(2) and L(3) share the rows between the solvus curves; L(4) joins them at 291.
    const std::vector<Tie> belowEutectic = {
        {231, 111, 434}, {235, 110, 435}, {239, 109, 436}, {243, 108, 436}, {247, 107, 437}, {251, 106, 438},
        {255, 105, 439}, {259, 104, 440}, {263, 104, 440}, {267, 103, 441}, {271, 102, 442}, {275, 102, 442},
        {279, 101, 443}, {283, 100, 444}, {287, 100, 444}, {291, 99, 445},  {295, 98, 446},  {299, 98, 446},
        {303, 97, 447},  {307, 96, 448},  {311, 96, 448},  {315, 95, 449},  {319, 95, 449},  {323, 95, 449},
        {327, 94, 450},  {331, 94, 450},  {335, 93, 451},  {339, 93, 451},  {343, 92, 452},  {347, 92, 452},
        {351, 91, 453},  {355, 91, 453},  {359, 90, 454},  {363, 90, 454},  {367, 89, 455},
    };
    std::vector<Tie> l4 = {
        {131, 428, 473}, {135, 420, 472}, {139, 413, 471}, {143, 406, 470}, {147, 399, 468}, {151, 393, 466},
        {155, 387, 464}, {159, 382, 463}, {163, 376, 462}, {167, 370, 460}, {171, 364, 458}, {175, 358, 457},
        {179, 352, 456}, {183, 346, 455}, {187, 340, 454}, {191, 335, 452}, {195, 330, 450}, {199, 325, 448},
        {203, 320, 446},
    };
    for (const Tie& t : belowEutectic)
        if (t.y >= 291)
            l4.push_back(t);
    std::vector<Tie> l2 = {
        {155, 64, 214},  {159, 66, 219},  {163, 69, 224},  {167, 71, 230},  {171, 74, 235},  {175, 77, 240},
        {179, 79, 244},  {183, 81, 249},  {187, 84, 253},  {191, 87, 258},  {195, 89, 264},  {199, 92, 268},
        {203, 95, 272},  {207, 98, 277},  {211, 101, 281}, {215, 105, 285}, {219, 109, 290},
    };
    l2.insert(l2.end(), belowEutectic.begin(), belowEutectic.end());
    struct Run {
        int item;
        const char* timer;
        int TFormZuTyp3::Steps::*position;
        int rowAbove; // the tie line's row above the position
        std::vector<Tie> ties;
    };
    const Run runs[] = {
        {0, "TimerL1", &TFormZuTyp3::Steps::PositionL1, 0,
         {{75, 28, 72}, {79, 30, 83}, {83, 31, 93}, {87, 32, 102}, {91, 34, 111}, {95, 36, 120},
          {99, 38, 128}, {103, 40, 134}, {107, 41, 142}, {111, 43, 149}, {115, 45, 155}, {119, 47, 162}}},
        {1, "TimerL2", &TFormZuTyp3::Steps::PositionL2, 1, l2},
        {2, "TimerL3", &TFormZuTyp3::Steps::PositionL3, 1, belowEutectic},
        {3, "TimerL4", &TFormZuTyp3::Steps::PositionL4, 0, l4},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.timer);
        Harness h(phases::CreateWindows, 800, 600);
        TFormZuTyp3& f = open(h);
        ASSERT_TRUE(h.choose(kItems[r.item]));
        lk::test::Pixels last = grab(h);
        size_t checked = 0;
        while (h.tick(r.timer) == 1) {
            const lk::test::Pixels now = grab(h);
            const int position = f.Step.*r.position;
            for (const Tie& t : r.ties) {
                if (t.y != position)
                    continue;
                const int row = t.y - r.rowAbove;
                int left = -1, right = -1;
                for (int x = 0; x < 510; ++x)
                    if (now.at(x, row) != last.at(x, row)) {
                        left = left < 0 ? x : left;
                        right = x;
                    }
                EXPECT_EQ(left, t.s - 1) << "tie line at row " << row;
                EXPECT_EQ(right, t.t + 1) << "tie line at row " << row;
                ++checked;
            }
            last = now;
        }
        EXPECT_EQ(checked, r.ties.size());
    }
}

} // namespace
