// SPDX-License-Identifier: GPL-3.0-or-later
// The cooling of a 0.6 % C steel through the iron-carbon diagram: window and
// static diagram, the run with its tie lines and pictures, the speed control,
// resets by repainting, "&Löschen/Neu" and closing, and the explanation toggle.
#include "harness/harness.h"

#include "phases/ironcarbon/TFormEKD06.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::TFormEKD06;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kTieLine = 0x808080;

TFormEKD06& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubild &Eisen-Kohlenstoff", "Abkühlung bei 0.6 % Kohlenstoff"}));
    EXPECT_EQ(h.top().ClassName(), "TFormEKD06");
    return h.form<TFormEKD06>();
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// A colour drawn over `below` in not-xor mode.
std::uint32_t notXor(std::uint32_t colour, std::uint32_t below) { return ~(colour ^ below) & 0xFFFFFF; }

using lk::test::differences;
using Picture = lk::test::Pixels;

// The drawing area (box coordinates), all of it or a part.
Picture grab(Harness& h) { return h.grabBox("PaintBoxHaupt"); }
Picture grab(Harness& h, lk::Rect area) { return h.grabBox("PaintBoxHaupt", area); }
lk::Rect slot(int x, int y) { return {x, y, x + 100, y + 100}; }

// The window's step state.
const TFormEKD06::Steps& stepState(Harness& h) { return h.form<TFormEKD06>().Step; }

void expectReset(const TFormEKD06& f)
{
    const auto& s = f.Step;
    EXPECT_EQ(s.PositionY, 20);
    EXPECT_EQ(s.BildIndex, 0);
    EXPECT_EQ(s.BildIndexB, 0);
    EXPECT_FALSE(f.TimerHaupt.Enabled());
}

// Ticks until the cooling line has reached y (two pixels a tick).
void runTo(Harness& h, int y)
{
    while (stepState(h).PositionY < y && h.timer("TimerHaupt").Enabled())
        h.tick("TimerHaupt");
    ASSERT_EQ(stepState(h).PositionY, y);
}

// ---------------------------------------------------------------- window

TEST(Ekd06Window, LayoutControlsAndStaticDiagram)
{
    struct Screen {
        int w, h, left, top;
    };
    for (const Screen s : {Screen{800, 600, 2, 10}, Screen{1024, 768, 114, 94}}) {
        SCOPED_TRACE(std::to_string(s.w));
        Harness h(phases::CreateWindows, s.w, s.h);
        TFormEKD06& f = open(h);
        EXPECT_EQ(f.Caption(), "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%");
        EXPECT_EQ(f.WindowColor(), lk::hex(0xFF5100));
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{s.left, s.top, 796, 580}));

        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC (hidden)", "&Start", "&Löschen/Neu", "&Text ja/nein"}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

        // Both boxes on the same rectangle; the explanation over the upper
        // right of the diagram; the speed control along the top.
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{10, 20, 770, 520}));
        EXPECT_EQ(f.PaintBoxUmwandlung.BoundsRect(), (lk::Rect{10, 20, 770, 520}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{405, 1, 795, 351}));
        EXPECT_TRUE(f.MemoErlaeuterung.Visible());
        EXPECT_FALSE(f.MemoErlaeuterung.WordWrap());
        EXPECT_EQ(f.MemoErlaeuterung.Count(), 20);
        int empty = 0;
        for (const auto& line : f.MemoErlaeuterung.Lines())
            empty += line.empty();
        EXPECT_EQ(empty, 3);
        EXPECT_EQ(f.PanelMax.BoundsRect(), (lk::Rect{10, 0, 60, 20}));
        EXPECT_EQ(f.PanelMax.Caption(), "max");
        EXPECT_EQ(f.ScrollBarVab.BoundsRect(), (lk::Rect{60, 0, 360, 17}));
        EXPECT_EQ(f.PanelMin.BoundsRect(), (lk::Rect{360, 0, 410, 20}));
        EXPECT_EQ(f.PanelMin.Caption(), "min");
        EXPECT_EQ((std::vector{f.ScrollBarVab.Min(), f.ScrollBarVab.Max(), f.ScrollBarVab.Position()}),
                  (std::vector{1, 2000, 1000}));
        EXPECT_EQ(h.timer("TimerHaupt").Interval(), 1000);
        expectReset(f);

        // Background gradient outside the field, yellow field with its lower
        // gradient, phase boundaries.
        EXPECT_EQ(px(h, 740, 3), 0xFFFE00u);
        EXPECT_EQ(px(h, 740, 499), 0xFF5900u);
        EXPECT_EQ(px(h, 400, 60), 0xFFFF00u);
        EXPECT_EQ(px(h, 600, 448), 0xFF8B00u);
        EXPECT_EQ(px(h, 600, 215), kBlack) << "E-C-F";
        EXPECT_EQ(px(h, 400, 395), kBlack) << "P-S-K";
        EXPECT_EQ(px(h, 300, 125), kBlack) << "liquidus B-C";
        EXPECT_EQ(px(h, 193, 290), kBlack) << "S-E";
        // The vertical below C is dashed: partly black.
        int ink = 0;
        for (int y = 216; y < 450; ++y)
            ink += px(h, 480, y) == kBlack;
        EXPECT_GT(ink, 100);
        EXPECT_LT(ink, 220);
    }
}

// ---------------------------------------------------------------- the run

TEST(Ekd06Run, CountersAndPicturesAtTheEventRows)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    ASSERT_TRUE(h.choose("&Start"));

    // The picture counters after the tick that reaches y, and which slots
    // change in that tick (upper, middle, lower, bottom).
    struct Row {
        int y, bild, bildB;
        bool upper, middle, lower, bottom;
    };
    const Row rows[] = {
        {68, 0, 0, false, false, false, false},
        {70, 2, 0, false, true, false, false}, // point 1
        {72, 3, 0, false, true, false, false},
        {74, 4, 0, false, true, false, false},
        {76, 6, 0, true, true, false, false},
        {78, 7, 0, false, true, false, false},
        {100, 18, 0, false, true, false, false},
        {102, 19, 0, false, true, false, false},
        {104, 19, 0, false, false, false, false}, // point 2: the last frame again
        {380, 19, 0, false, false, false, false},
        {382, 19, 1, false, false, true, false},
        {384, 19, 2, false, false, true, false}, // point 3
        {386, 19, 3, false, false, true, false},
        {392, 19, 6, false, false, true, false},
        {394, 19, 7, false, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("y " + std::to_string(r.y));
        runTo(h, r.y - 2);
        const lk::Rect slots[] = {slot(260, 5), slot(260, 125), slot(260, 250), slot(260, 380)};
        std::vector<Picture> before;
        for (const auto& area : slots)
            before.push_back(grab(h, area));
        h.tick("TimerHaupt");
        const auto s = stepState(h);
        EXPECT_EQ(s.PositionY, r.y);
        EXPECT_EQ(s.BildIndex, r.bild);
        EXPECT_EQ(s.BildIndexB, r.bildB);
        const bool changed[] = {r.upper, r.middle, r.lower, r.bottom};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(differences(before[i], grab(h, slots[i])) > 0, changed[i]) << "slot " << i;
        EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
    }

    // Past point 4 the final structure appears and the cooling line jumps to
    // the bottom; the next step ends the run.
    const Picture before = grab(h, slot(260, 380));
    h.tick("TimerHaupt");
    EXPECT_EQ(stepState(h).PositionY, 448);
    EXPECT_EQ(stepState(h).BildIndexB, 8);
    EXPECT_GT(differences(before, grab(h, slot(260, 380))), 5000);
    EXPECT_EQ(px(h, 110, 440), kBlack);
    h.tick("TimerHaupt");
    EXPECT_EQ(stepState(h).PositionY, 450);
    EXPECT_FALSE(h.timer("TimerHaupt").Enabled());
}

TEST(Ekd06Run, TieLinesVanishExactlyAndTheRunEndsAfter189Steps)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    const Picture still = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.timer("TimerHaupt").Interval(), 500);

    // The moving tie lines (y, solid end s, tie end t). Each is looked at in
    // the middle of its longer part beside the cooling line (x = 108 to 112):
    // standing, it shows in not-xor grey over the diagram; one step later
    // that pixel is the diagram's again.
    struct Tie {
        int y, s, t;
        int x() const { return 110 - s > t - 110 ? (s + 110) / 2 : (112 + t) / 2; }
    };
    const Tie moving[] = {{72, 79, 120},  {74, 81, 127},  {76, 83, 134},  {78, 85, 143},  {80, 87, 150},
                          {82, 89, 157},  {84, 91, 164},  {86, 93, 171},  {88, 96, 178},  {90, 98, 185},
                          {92, 100, 191}, {94, 103, 198}, {96, 104, 205}, {98, 106, 212}, {100, 108, 219},
                          {102, 110, 226}, {386, 55, 113}, {388, 55, 116}, {390, 55, 119}, {392, 55, 122}};
    int steps = 0;
    for (const Tie& t : moving) {
        SCOPED_TRACE("tie at " + std::to_string(t.y));
        while (stepState(h).PositionY < t.y)
            steps += h.tick("TimerHaupt");
        EXPECT_EQ(px(h, t.x(), t.y), notXor(kTieLine, still.at(t.x(), t.y)));
        steps += h.tick("TimerHaupt");
        EXPECT_EQ(px(h, t.x(), t.y), still.at(t.x(), t.y));
    }
    steps += h.tickUntilStopped("TimerHaupt", 1000);
    EXPECT_EQ(steps, 189);
    const auto s = stepState(h);
    EXPECT_EQ(s.PositionY, 450);
    EXPECT_EQ(s.BildIndex, 19);
    EXPECT_EQ(s.BildIndexB, 8);
    EXPECT_FALSE(h.timer("TimerHaupt").Enabled());

    // After the run: no tie line is left but the permanent ones at points 1,
    // 2, 3 and just above 4, and the cooling line is black all the way down,
    // also where the moving tie lines crossed it.
    for (const Tie& t : moving)
        EXPECT_EQ(px(h, t.x(), t.y), still.at(t.x(), t.y)) << "tie at " << t.y;
    for (const auto& [x, y] : {std::pair{95, 70}, {175, 104}, {80, 384}, {90, 394}})
        EXPECT_EQ(px(h, x, y), kBlack) << "permanent tie line at " << y;
    for (int y = 20; y < 450; ++y)
        ASSERT_EQ(px(h, 110, y), kBlack) << "cooling line at " << y;
    // The line above point 4 starts at the iron side, x = 55, one pixel left
    // of the ferrite's path; its round end reaches x = 54.
    EXPECT_EQ(px(h, 55, 394), kBlack);
    EXPECT_EQ(px(h, 54, 394), kBlack);
}

// ---------------------------------------------------------------- controls

TEST(Ekd06Controls, SpeedStartAndClear)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormEKD06& f = open(h);
    const Picture still = grab(h);
    lk::Timer& timer = h.timer("TimerHaupt");

    // Scrolling sets the interval at once, also before a run.
    f.ScrollBarVab.UserScroll(1500);
    EXPECT_EQ(timer.Interval(), 1500);
    EXPECT_FALSE(timer.Enabled());

    // "&Start" runs at 500 ms whatever the scroll bar shows.
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 500);
    EXPECT_EQ(f.ScrollBarVab.Position(), 1500);
    h.tick("TimerHaupt", 40);
    f.ScrollBarVab.UserScroll(1);
    EXPECT_EQ(timer.Interval(), 1);
    f.ScrollBarVab.UserScroll(2000);
    EXPECT_EQ(timer.Interval(), 2000);
    EXPECT_TRUE(timer.Enabled());

    // "&Start" during a run only sets the interval back.
    const Picture running = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(timer.Interval(), 500);
    EXPECT_EQ(stepState(h).PositionY, 100);
    EXPECT_EQ(differences(running, grab(h)), 0);

    // "&Löschen/Neu" stops and wipes the run and centres the scroll bar, but
    // leaves the interval as it was.
    f.ScrollBarVab.UserScroll(37);
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    expectReset(f);
    EXPECT_EQ(f.ScrollBarVab.Position(), 1000);
    EXPECT_EQ(timer.Interval(), 37);
    EXPECT_EQ(differences(still, grab(h)), 0);
}

TEST(Ekd06Controls, RepaintEndsTheRunAndAFinishedRunNeedsAReset)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormEKD06& f = open(h);
    const Picture still = grab(h);

    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHaupt", 45);
    ASSERT_GT(differences(still, grab(h)), 0);
    h.repaint();
    expectReset(f);
    EXPECT_EQ(differences(still, grab(h)), 0);

    // A new start runs the whole sequence from the beginning.
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 1000), 189);

    // After the end "&Start" only re-enables the timer, whose next step
    // disables it again without drawing.
    const Picture finished = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 1000), 1);
    EXPECT_EQ(stepState(h).PositionY, 450);
    EXPECT_EQ(differences(finished, grab(h)), 0);

    // After "&Löschen/Neu" the next start runs it all again from picture 0.
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHaupt", 25);
    EXPECT_EQ(stepState(h).BildIndex, 2);
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt", 1000), 189 - 25);
}

TEST(Ekd06Controls, TextToggleKeepsTheRun)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormEKD06& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerHaupt", 30);
    const Picture running = grab(h);
    // The explanation's area, but for the end of the speed panel "min" reaching into it.
    lk::Rect memo = f.MemoErlaeuterung.BoundsRect();
    memo.left = std::max(memo.left, f.PanelMin.BoundsRect().right);
    const int memoArea = memo.width() * memo.height();
    // The explanation covers the right part of the diagram: mostly its yellow.
    EXPECT_GT(h.shown(memo).count(0xFFFF7F), memoArea / 2);

    for (const bool visible : {false, true}) {
        ASSERT_TRUE(h.choose("&Text ja/nein"));
        EXPECT_EQ(f.MemoErlaeuterung.Visible(), visible);
        EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
        EXPECT_EQ(stepState(h).PositionY, 80);
        // The run's drawing stays as it was; hiding the text uncovers the
        // diagram beneath it, showing it covers the diagram again.
        EXPECT_EQ(differences(running, grab(h)), 0);
        const Picture seen = h.shown(memo);
        if (visible) {
            EXPECT_GT(seen.count(0xFFFF7F), memoArea / 2);
        } else {
            EXPECT_EQ(differences(seen, h.grab(memo)), 0);
            EXPECT_LT(seen.count(0xFFFF7F), memoArea / 10);
        }
    }
    h.tick("TimerHaupt");
    EXPECT_EQ(stepState(h).PositionY, 82);
}

TEST(Ekd06Controls, ClosingDuringARunResetsForTheNextOpening)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormEKD06& f = open(h);
    const Picture still = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    f.ScrollBarVab.UserScroll(300);
    h.tick("TimerHaupt", 60);

    h.esc();
    EXPECT_FALSE(f.Showing());
    expectReset(f);
    EXPECT_EQ(f.ScrollBarVab.Position(), 1000);

    open(h);
    expectReset(f);
    EXPECT_EQ(differences(still, grab(h)), 0);
    EXPECT_TRUE(f.MemoErlaeuterung.Visible());
}

} // namespace
