// SPDX-License-Identifier: GPL-3.0-or-later
// The cooling of a 1.2 % C steel and a 3.0 % C cast iron through the
// iron-carbon diagram: window layout, the pictures and captions at the
// diagram's points, the end of each run and its timer, the speed control, and
// tie lines that vanish exactly (the 3.0 % run keeps each tie line standing for
// two steps).
#include "harness/harness.h"

#include "phases/ironcarbon/TFormEKD12.h"
#include "phases/ironcarbon/TFormEKD30.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using lk::test::differences;
using phases::CoolingRunWindow;
using Picture = lk::test::Pixels;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

struct Window {
    const char* item;
    const char* className;
    const char* caption;
    int startY, alloyX;
    lk::Rect memo;
};
const Window k12{"Abkühlung bei 1.2 % Kohlenstoff", "TFormEKD12",
                 "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 1.2 Gew.%", 20, 170, {423, 1, 793, 301}};
const Window k30{"Abkühlung bei 3.0 % Kohlenstoff", "TFormEKD30",
                 "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 3.0 Gew.%", 21, 350, {385, 1, 795, 161}};

CoolingRunWindow& open(Harness& h, const Window& w)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubild &Eisen-Kohlenstoff", w.item}));
    EXPECT_EQ(h.top().ClassName(), w.className);
    return dynamic_cast<CoolingRunWindow&>(h.top());
}

const CoolingRunWindow::Steps& steps(Harness& h) { return dynamic_cast<CoolingRunWindow&>(h.top()).Step; }
std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
Picture grab(Harness& h) { return h.grabBox("PaintBoxHaupt"); }
Picture grab(Harness& h, lk::Rect area) { return h.grabBox("PaintBoxHaupt", area); }
lk::Rect slot(lk::Point p) { return {p.x, p.y, p.x + 100, p.y + 100}; }

// ---------------------------------------------------------------- window

TEST(EkdCoolingWindow, LayoutAndDiagram)
{
    for (const Window* w : {&k12, &k30}) {
        SCOPED_TRACE(w->className);
        Harness h(phases::CreateWindows, 800, 600);
        CoolingRunWindow& f = open(h, *w);
        EXPECT_EQ(f.Caption(), w->caption);
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Caption());
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC", "&Start", "&Löschen/Neu", "&Text ja/nein"}));
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{10, 20, 770, 520}));
        EXPECT_EQ(f.PaintBoxUmwandlung.BoundsRect(), (lk::Rect{10, 20, 770, 520}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), w->memo);
        EXPECT_EQ(f.MemoErlaeuterung.Count(), 18);
        EXPECT_EQ(f.ScrollBarVab.Position(), 1000);
        EXPECT_EQ(f.Step.PositionY, w->startY);
        EXPECT_FALSE(f.TimerHaupt.Enabled());
        // The 1.2 % window's yellow field reaches three pixels further right.
        EXPECT_EQ(px(h, 716, 60), w == &k12 ? 0xFFFF00u : 0x000000u) << "field edge";
        EXPECT_EQ(px(h, 600, 215), kBlack) << "E-C-F";
    }
}

// ---------------------------------------------------------------- the runs

// The counters after the tick that reaches y, and the slots (or caption
// boxes) whose pixels that tick changes.
struct Row {
    int y, bild, bildB;
    std::vector<lk::Rect> changed;
};

void checkRows(Harness& h, const std::vector<Row>& rows, const std::vector<lk::Rect>& watched)
{
    for (const Row& r : rows) {
        SCOPED_TRACE("y " + std::to_string(r.y));
        while (steps(h).PositionY < r.y - 2)
            ASSERT_EQ(h.tick("TimerHaupt"), 1);
        std::vector<Picture> before;
        for (const auto& area : watched)
            before.push_back(grab(h, area));
        h.tick("TimerHaupt");
        EXPECT_EQ(steps(h).PositionY, r.y);
        EXPECT_EQ(steps(h).BildIndex, r.bild);
        EXPECT_EQ(steps(h).BildIndexB, r.bildB);
        for (size_t i = 0; i < watched.size(); ++i) {
            bool expected = false;
            for (const auto& c : r.changed)
                expected = expected || c == watched[i];
            EXPECT_EQ(differences(before[i], grab(h, watched[i])) > 0, expected) << "area " << i;
        }
    }
}

TEST(EkdCoolingRun, PicturesAndCaptionsAt12PercentCarbon)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h, k12);
    ASSERT_TRUE(h.choose("&Start"));
    const lk::Rect melt = slot({60, 150}), copy = slot({290, 0}), cementite = slot({180, 200}),
                   final = slot({260, 360}), austenite = {60, 260, 160, 278};
    // (The final slot is crossed by the tie lines above point 4.)
    const std::vector<lk::Rect> watched = {melt, copy, cementite, austenite};
    checkRows(h,
              {
                  {86, 1, 0, {melt}}, // point 1
                  {88, 2, 0, {melt}},
                  {96, 6, 0, {melt}},
                  {98, 7, 0, {melt, copy}}, // the same picture twice, the index advances once
                  {100, 8, 0, {melt}},
                  {106, 10, 0, {}},
                  {148, 18, 0, {melt}},
                  {150, 18, 0, {}},
                  {154, 19, 0, {melt}},
                  {156, 20, 0, {melt, austenite}}, // point 2
                  {324, 20, 1, {cementite}},       // point 3
                  {326, 20, 1, {}},
                  {328, 20, 2, {cementite}},
                  {392, 20, 9, {cementite}},
                  {394, 20, 9, {}},
              },
              watched);
    EXPECT_EQ(px(h, 395, 132), kWhite) << "caption \"1-2 Schmelze\"";

    // Point 4: pearlite; the cooling line is drawn to the bottom, and the
    // next step, drawing nothing, ends the run.
    const Picture before = grab(h, final);
    EXPECT_EQ(h.tick("TimerHaupt"), 1);
    EXPECT_EQ(steps(h).PositionY, 450);
    EXPECT_EQ(steps(h).BildIndexB, 10);
    EXPECT_GT(differences(before, grab(h, final)), 5000);
    const Picture finished = grab(h);
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 10), 1);
    EXPECT_EQ(differences(finished, grab(h)), 0);
    EXPECT_EQ(px(h, 170, 440), kBlack);
    EXPECT_EQ(px(h, 365, 485), kWhite) << "caption \"Perlit +Zementit\"";
}

TEST(EkdCoolingRun, PicturesAndCaptionsAt30PercentCarbon)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h, k30);
    ASSERT_TRUE(h.choose("&Start"));
    const lk::Rect melt = slot({10, 3}), ledeburite = slot({10, 123}), cementite = slot({10, 240}),
                   final = slot({10, 365});
    const std::vector<lk::Rect> watched = {melt, ledeburite, cementite, final};
    checkRows(h,
              {
                  {149, 1, 0, {melt}}, // point 1
                  {151, 1, 0, {}},
                  {153, 2, 0, {melt}},
                  {181, 9, 0, {melt}},
                  {185, 9, 0, {}}, // no picture
                  {189, 10, 0, {melt}},
                  {201, 12, 0, {}}, // no picture
                  {213, 15, 0, {melt}},
                  {217, 16, 0, {ledeburite}}, // point 2, the eutectic
                  {221, 16, 0, {}},
                  {225, 16, 1, {cementite}},
                  {229, 16, 1, {}},
                  {245, 16, 2, {cementite}},
                  {385, 16, 9, {cementite}},
                  {393, 16, 9, {}},
                  {397, 16, 11, {final}}, // point 3: picture 9 is skipped
              },
              watched);
    EXPECT_EQ(px(h, 125, 482), kWhite) << "caption \"Ledeburit+ Perlit\"";
    EXPECT_EQ(px(h, 600, 395), kBlack) << "eutectoid line";
    EXPECT_EQ(px(h, 600, 217), kBlack) << "tie line to the cementite at the eutectic";

    // The line is drawn to the bottom and the timer is disabled at once.
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 10), 2);
    EXPECT_EQ(steps(h).PositionY, 401);
    EXPECT_FALSE(h.timer("TimerHaupt").Enabled());
    EXPECT_EQ(px(h, 350, 449), kBlack);

    // A further start runs the idle steps down to the bottom, changes nothing
    // and ends again.
    const Picture finished = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 100), 25);
    EXPECT_EQ(steps(h).PositionY, 451);
    EXPECT_EQ(differences(finished, grab(h)), 0);
}

// Every moving tie line shows in not-xor grey while it stands and leaves the
// diagram exactly as it was; the cooling line stays black where they crossed.
TEST(EkdCoolingRun, TieLinesVanishExactly)
{
    struct Case {
        const Window* w;
        int steps;
        std::vector<std::pair<int, int>> ties; // a pixel (x, y) of a moving tie line
        std::vector<std::pair<int, int>> permanent;
    };
    const Case cases[] = {
        {&k12, 189, {{130, 88}, {200, 120}, {600, 326}, {400, 392}}, {{120, 86}, {300, 156}, {500, 324}, {500, 395}}},
        {&k30, 190, {{300, 153}, {400, 213}, {600, 221}, {500, 393}}, {{250, 149}, {300, 215}, {600, 217}, {500, 395}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.w->className);
        Harness h(phases::CreateWindows, 800, 600);
        open(h, *k.w);
        const Picture still = grab(h);
        ASSERT_TRUE(h.choose("&Start"));
        int ticks = 0;
        for (const auto& [x, y] : k.ties) {
            SCOPED_TRACE("tie at " + std::to_string(y));
            while (steps(h).PositionY < y)
                ticks += h.tick("TimerHaupt");
            EXPECT_NE(px(h, x, y), still.at(x, y));
            // The 3.0 % run keeps it for a second step.
            if (k.w == &k30) {
                ticks += h.tick("TimerHaupt");
                EXPECT_NE(px(h, x, y), still.at(x, y));
            }
        }
        ticks += h.tickUntilStopped("TimerHaupt", 1000);
        EXPECT_EQ(ticks, k.steps);
        for (const auto& [x, y] : k.ties)
            EXPECT_EQ(px(h, x, y), still.at(x, y)) << "tie at " << y;
        for (const auto& [x, y] : k.permanent)
            EXPECT_EQ(px(h, x, y), kBlack) << "permanent line at " << y;
        for (int y = k.w->startY; y < (k.w == &k12 ? 450 : 451); ++y)
            ASSERT_EQ(px(h, k.w->alloyX, y), kBlack) << "cooling line at " << y;
    }
}

// ---------------------------------------------------------------- controls

TEST(EkdCoolingControls, SpeedStartClearAndRepaint)
{
    for (const Window* w : {&k12, &k30}) {
        SCOPED_TRACE(w->className);
        Harness h(phases::CreateWindows, 800, 600);
        CoolingRunWindow& f = open(h, *w);
        const Picture still = grab(h);
        lk::Timer& timer = h.timer("TimerHaupt");

        f.ScrollBarVab.UserScroll(1500);
        EXPECT_EQ(timer.Interval(), 1500);
        ASSERT_TRUE(h.choose("&Start"));
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), 500);
        h.tick("TimerHaupt", 70);
        f.ScrollBarVab.UserScroll(1);
        EXPECT_EQ(timer.Interval(), 1);
        ASSERT_TRUE(h.choose("&Start"));
        EXPECT_EQ(timer.Interval(), 500);

        // Hiding the text keeps the run.
        ASSERT_TRUE(h.choose("&Text ja/nein"));
        EXPECT_FALSE(f.MemoErlaeuterung.Visible());
        EXPECT_TRUE(timer.Enabled());
        ASSERT_TRUE(h.choose("&Text ja/nein"));
        EXPECT_TRUE(f.MemoErlaeuterung.Visible());

        // "&Löschen/Neu" stops and wipes the run and centres the scroll bar,
        // the interval stays.
        f.ScrollBarVab.UserScroll(37);
        ASSERT_TRUE(h.choose("&Löschen/Neu"));
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(f.Step.PositionY, w->startY);
        EXPECT_EQ(f.Step.BildIndex, 0);
        EXPECT_EQ(f.ScrollBarVab.Position(), 1000);
        EXPECT_EQ(timer.Interval(), 37);
        EXPECT_EQ(differences(still, grab(h)), 0);

        // A repaint ends a run as well; the next start begins from the top.
        ASSERT_TRUE(h.choose("&Start"));
        h.tick("TimerHaupt", 80);
        h.repaint();
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(f.Step.PositionY, w->startY);
        EXPECT_EQ(differences(still, grab(h)), 0);

        // Closing mid-run resets for the next opening.
        ASSERT_TRUE(h.choose("&Start"));
        h.tick("TimerHaupt", 90);
        f.ScrollBarVab.UserScroll(300);
        h.esc();
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(f.ScrollBarVab.Position(), 1000);
        open(h, *w);
        EXPECT_EQ(f.Step.PositionY, w->startY);
        EXPECT_EQ(f.Step.BildIndexB, 0);
        EXPECT_EQ(differences(still, grab(h)), 0);
    }
}

} // namespace
