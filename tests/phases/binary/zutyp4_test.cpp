// SPDX-License-Identifier: GPL-3.0-or-later
// The peritectic diagram: its curves meet at the peritectic line, the three
// runs with their tick counts, picture sequences, memo texts and menu locking,
// the tie lines that vanish again, and the Alpha-in-Beta inset sequence.
#include "harness/harness.h"

#include "phases/binary/TFormZuTyp4.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::TFormZuTyp4;

TFormZuTyp4& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder", "Peritektisches System mit begrenzter Löslichkeit (\"Typ 4\")"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZuTyp4");
    return h.form<TFormZuTyp4>();
}

const char* const kItems[] = {"Start/StoppL&1", "Start/StoppL&2", "Start/StoppL&3", "&Start/Stop Alpha in Beta "};

std::vector<bool> itemsEnabled(Harness& h)
{
    std::vector<bool> on;
    for (const char* item : kItems)
        on.push_back(h.item(item)->Enabled());
    return on;
}

lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt", {0, 0, 500, 500}); }

// The inset box of the Alpha-in-Beta pictures, with its title.
const lk::Rect kInset{360, 60, 481, 170};

TEST(ZuTyp4Diagram, CurvesMeetAtThePeritecticLine)
{
    EXPECT_EQ(phases::Typ4LeftLiquidusY(365), 180);   // 180.3: the peritectic melt
    EXPECT_EQ(phases::Typ4RightLiquidusY(365), 180);  // 179.86
    EXPECT_EQ(phases::Typ4RightLiquidusY(480), 269);  // B: 269.01
    EXPECT_EQ(phases::Typ4AlphaSolidusY(112), 180);   // 179.78: the line's left end
    EXPECT_EQ(phases::Typ4AlphaSolvusY(112), 179);    // 179.22
    EXPECT_EQ(phases::Typ4AlphaSolvusY(66), 367);     // 367.46
    EXPECT_EQ(phases::Typ4BetaSolidusY(297), 180);    // 180.10: P
    EXPECT_EQ(phases::Typ4BetaSolidusY(342), 208);    // 208.32: L(3) solid
    EXPECT_EQ(phases::Typ4BetaSolvusY(320), 367);     // 367.03
    EXPECT_EQ(phases::Typ4RightLiquidusY(403), 207);  // 206.98: L(3)'s last melt
    // The melt (liquidus) lies above the solid (solidus) on both sides.
    for (int x = 20; x <= 112; ++x)
        ASSERT_LE(phases::Typ4LeftLiquidusY(x), phases::Typ4AlphaSolidusY(x)) << x;
    for (int x = 365; x <= 480; ++x)
        ASSERT_LT(phases::Typ4RightLiquidusY(x), phases::Typ4BetaSolidusY(x)) << x;
}

TEST(ZuTyp4, WindowLayoutMenuAndExplanation)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(phases::CreateWindows, w, hgt);
        TFormZuTyp4& f = open(h);
        EXPECT_EQ(f.Caption(), "Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / peritektisches System "
                               "(schematisch)");
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}),
                  (lk::Rect{(w - 796) / 2, (hgt - 580) / 2, 796, 580}));
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{273, 10, 773, 510}));
        EXPECT_EQ(f.PaintBoxUmwandlung.BoundsRect(), (lk::Rect{273, 10, 773, 510}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{2, 0, 272, f.ClientHeight() - f.StatusBarHilfe.Height()}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
    }
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp4& f = open(h);
    std::vector<std::string> menu;
    for (const lk::MenuItem* m : f.MenuItems())
        if (m->Visible())
            menu.push_back(m->Caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", kItems[0], kItems[1], kItems[2], kItems[3], "&Löschen/Neu"}));
    for (const char* timer : {"TimerL1", "TimerL2", "TimerL3", "TimerAinB"})
        EXPECT_FALSE(h.timer(timer).Enabled()) << timer;
    ASSERT_EQ(f.MemoErlaeuterung.Count(), 26);
    int empty = 0;
    for (const std::string& line : f.MemoErlaeuterung.Lines()) {
        EXPECT_EQ(line.substr(0, 1), " ") << line;
        empty += line == " ";
    }
    EXPECT_EQ(empty, 1);
    // The inset box is white, and its title comes only with its pictures.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 420, 120), 0xFFFFFFu);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {365, 61, 480, 78}).count(0x000000), 0);
}

// Each run takes 88 ticks and shows its picture sequence at the rows the
// lesson gives; it appends its text, leaves no moving tie line behind and
// locks the other alloy items (not the inset's) until it ends.
struct RunCase {
    int item;
    const char* timer;
    int TFormZuTyp4::Steps::*position;
    int TFormZuTyp4::Steps::*picture;
    std::vector<int> pictureRows; // the rows that show pictures 0, 1, 2, ...
    int memoLines;
    lk::Color background; // of the pictures after the run
    std::vector<lk::Point> tieProbes; // on moving tie lines, away from lines that stay
};

TEST(ZuTyp4, EachRunAlone)
{
    const RunCase cases[] = {
        {0, "TimerL1", &TFormZuTyp4::Steps::PositionL1, &TFormZuTyp4::Steps::BildL1,
         {32, 92, 96, 100, 104, 108, 116, 124, 132, 144, 152, 164, 172, 180, 184, 216, 244, 276, 308, 336, 368},
         8, lk::clWhite, {{150, 120}, {150, 300}}},
        {1, "TimerL2", &TFormZuTyp4::Steps::PositionL2, &TFormZuTyp4::Steps::BildL2,
         {32, 136, 140, 144, 148, 156, 164, 172, 180, 184, 216, 248, 276, 308, 340, 368},
         13, lk::clBlack, {{150, 160}, {150, 300}}},
        {2, "TimerL3", &TFormZuTyp4::Steps::PositionL3, &TFormZuTyp4::Steps::BildL3,
         {32, 168, 172, 176, 180, 184, 188, 192, 196, 200, 204, 208},
         9, lk::clBlack, {{250, 172}, {355, 196}}},
    };
    for (const RunCase& r : cases) {
        SCOPED_TRACE(r.timer);
        Harness h(phases::CreateWindows, 800, 600);
        TFormZuTyp4& f = open(h);
        const auto still = grab(h);
        ASSERT_TRUE(h.choose(kItems[r.item]));
        std::vector<bool> locked{false, false, false, true};
        locked[r.item] = true;
        EXPECT_EQ(itemsEnabled(h), locked);

        int ticks = 0;
        std::vector<int> rows;
        std::vector<bool> seen(r.tieProbes.size(), false);
        while (h.tick(r.timer) == 1) {
            ++ticks;
            const int shown = f.Step.*r.picture;
            if (shown > static_cast<int>(rows.size())) {
                ASSERT_EQ(shown, static_cast<int>(rows.size()) + 1) << "two pictures in one tick";
                rows.push_back(f.Step.*r.position);
            }
            for (size_t i = 0; i < r.tieProbes.size(); ++i) {
                const lk::Point p = r.tieProbes[i];
                seen[i] = seen[i] || h.boxPixel("PaintBoxHaupt", p.x, p.y) != still.at(p.x, p.y);
            }
        }
        EXPECT_EQ(ticks, 88);
        EXPECT_EQ(f.Step.*r.position, 372);
        EXPECT_EQ(rows, r.pictureRows);
        EXPECT_EQ(f.MemoErlaeuterung.Count(), 26 + r.memoLines);
        EXPECT_EQ(f.MemoErlaeuterung.Line(26), " " + std::string(50, '-'));
        const lk::ImageList* lists[] = {&f.ImageListL1, &f.ImageListL2, &f.ImageListL3};
        EXPECT_EQ(lists[r.item]->BkColor, r.background);
        for (size_t i = 0; i < r.tieProbes.size(); ++i) {
            const lk::Point p = r.tieProbes[i];
            EXPECT_TRUE(seen[i]) << p.x << "," << p.y;
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", p.x, p.y), still.at(p.x, p.y)) << p.x << "," << p.y;
        }
        std::vector<bool> after{true, true, true, true};
        after[r.item] = false;
        EXPECT_EQ(itemsEnabled(h), after);
    }
}

// L(1) and L(2) draw the same tie lines at the same rows, each in its own
// colour and each erasing its own: after both, the rows between their
// permanent lines look as before.
TEST(ZuTyp4, SharedTieRowsLeaveNoTrace)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp4& f = open(h);
    const auto still = grab(h);
    ASSERT_TRUE(h.choose(kItems[1]));
    EXPECT_EQ(h.tickUntilStopped("TimerL2"), 88);
    ASSERT_TRUE(h.choose(kItems[0]));
    EXPECT_EQ(h.tickUntilStopped("TimerL1"), 88);
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, false, true, true}));
    ASSERT_EQ(f.MemoErlaeuterung.Count(), 26 + 13 + 8);
    EXPECT_EQ(f.MemoErlaeuterung.Line(27), " Legierung 2:");
    EXPECT_EQ(f.MemoErlaeuterung.Line(40), " Legierung 1: ");
    for (int y : {140, 156, 172, 200, 260, 332})
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 160, y), still.at(160, y)) << y;

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 26);
    EXPECT_EQ(f.Step.PositionL1, TFormZuTyp4::kStartY);
    EXPECT_EQ(lk::test::differences(grab(h), still), 0);
}

// The inset shows pictures 0 to 16, one per tick, the last on black; then its
// item locks. It runs beside an alloy run without touching that run's drawing.
TEST(ZuTyp4, AlphaInBetaSequence)
{
    lk::test::Pixels alone;
    {
        Harness h(phases::CreateWindows, 800, 600);
        open(h);
        ASSERT_TRUE(h.choose(kItems[0]));
        h.tickUntilStopped("TimerL1");
        alone = grab(h);
    }

    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp4& f = open(h);
    const auto still = grab(h);
    ASSERT_TRUE(h.choose(kItems[0]));
    ASSERT_TRUE(h.choose(kItems[3]));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(f.ImageListAinB.BkColor, lk::clNone);

    std::vector<lk::Color> background;
    auto inset = grab(h);
    int changed = 0;
    while (h.tick("TimerAinB") == 1) {
        background.push_back(f.ImageListAinB.BkColor);
        h.tick("TimerL1", 2);
        const auto now = grab(h);
        changed += lk::test::differences(now, inset, kInset) > 0;
        inset = now;
    }
    EXPECT_EQ(f.Step.BildAinB, 17);
    EXPECT_EQ(background.size(), 17u);
    // The black background comes after picture 15, for picture 16.
    for (size_t i = 0; i < background.size(); ++i)
        EXPECT_EQ(background[i], i < 15 ? lk::clNone : lk::clBlack) << i;
    EXPECT_GE(changed, 16);
    EXPECT_FALSE(h.item(kItems[3])->Enabled());
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {365, 61, 480, 78}).count(0x000000), 0); // its title
    EXPECT_NE(lk::test::differences(grab(h), still, kInset), 0);

    h.tickUntilStopped("TimerL1");
    EXPECT_EQ(lk::test::differences(grab(h), alone, {0, 0, 500, 500}, kInset), 0);

    // "&Löschen/Neu" brings the item back; a second choice pauses the sequence
    // and the next resumes it, with the background reset to none.
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_EQ(f.Step.BildAinB, 0);
    ASSERT_TRUE(h.choose(kItems[3]));
    h.tick("TimerAinB", 16);
    EXPECT_EQ(f.ImageListAinB.BkColor, lk::clBlack);
    ASSERT_TRUE(h.choose(kItems[3]));
    EXPECT_FALSE(f.TimerAinB.Enabled());
    ASSERT_TRUE(h.choose(kItems[3]));
    EXPECT_EQ(f.ImageListAinB.BkColor, lk::clNone);
    EXPECT_EQ(h.tickUntilStopped("TimerAinB"), 1);
    EXPECT_FALSE(h.item(kItems[3])->Enabled());
}

// The own item pauses and resumes a run where it stopped, with the same
// picture as a run straight through; Esc closes and resets.
TEST(ZuTyp4, PauseResumeAndClose)
{
    lk::test::Pixels straight;
    {
        Harness h(phases::CreateWindows, 800, 600);
        open(h);
        ASSERT_TRUE(h.choose(kItems[2]));
        h.tickUntilStopped("TimerL3");
        straight = grab(h);
    }
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp4& f = open(h);
    ASSERT_TRUE(h.choose(kItems[2]));
    h.tick("TimerL3", 40);
    const int y = f.Step.PositionL3;
    const int picture = f.Step.BildL3;
    ASSERT_TRUE(h.choose(kItems[2]));
    EXPECT_EQ(h.tick("TimerL3", 5), 0);
    ASSERT_TRUE(h.choose(kItems[2]));
    EXPECT_EQ(f.Step.PositionL3, y);
    EXPECT_EQ(f.Step.BildL3, picture);
    EXPECT_EQ(h.tickUntilStopped("TimerL3"), 88 - 40);
    EXPECT_EQ(lk::test::differences(grab(h), straight), 0);

    ASSERT_TRUE(h.choose(kItems[3]));
    h.tick("TimerAinB", 3);
    h.esc();
    ASSERT_NE(&h.top(), static_cast<lk::Form*>(&f));
    EXPECT_FALSE(f.TimerAinB.Enabled());
    EXPECT_EQ(f.Step.PositionL3, TFormZuTyp4::kStartY);
    EXPECT_EQ(f.Step.BildAinB, 0);
    EXPECT_TRUE(f.StartL3.Enabled());
    EXPECT_TRUE(f.AinB.Enabled());
}

// L(2) meets the liquidus at row 132: the tie line that stays runs from the
// solidus at 69 to the liquidus at 294, and the melt's path sets off down the
// liquidus from (294, 132), two pixels left of the alloy's cooling line at
// 296. In the tick that reaches the row, the new ink of row 132 starts at the
// tie line's round end (68), and on row 134, the path's first step down past
// the cooling line's end, at 294.
TEST(ZuTyp4, L2MeetsTheLiquidusAt294)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp4& f = open(h);
    ASSERT_TRUE(h.choose(kItems[1]));
    while (f.Step.PositionL2 < 128)
        ASSERT_EQ(h.tick("TimerL2"), 1);
    const lk::test::Pixels last = grab(h);
    ASSERT_EQ(h.tick("TimerL2"), 1);
    ASSERT_EQ(f.Step.PositionL2, 132);
    const lk::test::Pixels now = grab(h);
    auto firstNew = [&](int y, int from) {
        for (int x = from; x < 500; ++x)
            if (now.at(x, y) != last.at(x, y))
                return x;
        return -1;
    };
    EXPECT_EQ(firstNew(132, 0), 68);
    EXPECT_EQ(firstNew(134, 200), 294);
}

} // namespace
