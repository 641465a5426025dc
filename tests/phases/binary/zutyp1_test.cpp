// SPDX-License-Identifier: GPL-3.0-or-later
// The type 1 diagram with a cooling alloy: the lens, the run with its lever-rule
// fractions and crystal pictures, the self-erasing tie and auxiliary lines,
// pausing, clearing, repainting, closing and the lever figure.
#include "harness/harness.h"

#include "phases/binary/TFormZuTyp1.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::TFormZuTyp1;

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kSilver = 0xC0C0C0;
constexpr std::uint32_t kStrip = 0xFF5E00, kRightArm = 0xFF8000;

TFormZuTyp1& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder", "Vollkommene Löslichkeit im flüssigen und festen Zustand (\"Typ 1\")"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZuTyp1");
    return h.form<TFormZuTyp1>();
}

// What the two fraction fields show.
std::vector<std::string> fields(TFormZuTyp1& f) { return {f.EditMk.Text(), f.EditSch.Text()}; }
const std::vector<std::string> kEmpty{"", ""};

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// A pixel where a pen of that colour was drawn once in not-xor mode over bg.
std::uint32_t notXor(std::uint32_t pen, std::uint32_t bg) { return ~(pen ^ bg) & 0xFFFFFFu; }

// The 500 x 500 diagram as shown.
lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt", {0, 0, 500, 500}); }

const TFormZuTyp1::Steps& steps() { return lk::Application::Current()->Get<TFormZuTyp1>().Step; }
int positionY() { return steps().PositionY; }
int bildIndex() { return steps().BildIndex; }

// Ticks until the cooling line has reached y (it must get there exactly).
void runTo(Harness& h, int y)
{
    while (positionY() < y && h.tick("TimerHaupt") == 1) {
    }
    ASSERT_EQ(positionY(), y);
}

void expectReset(TFormZuTyp1& f)
{
    EXPECT_FALSE(f.TimerHaupt.Enabled());
    EXPECT_EQ(positionY(), 20);
    EXPECT_EQ(bildIndex(), 0);
    EXPECT_EQ(fields(f), kEmpty);
}

// ---------------------------------------------------------------- arithmetic

TEST(ZuTyp1Lens, CurvesMeetTheEndsAndLiquidusStaysAbove)
{
    EXPECT_EQ(phases::LiquidusY(20), 43);
    EXPECT_EQ(phases::SolidusY(20), 45);
    EXPECT_EQ(phases::LiquidusY(480), 232);
    EXPECT_EQ(phases::SolidusY(480), 234);
    EXPECT_EQ(phases::LiquidusY(198), 91); // 27 + 64.4405
    EXPECT_EQ(phases::SolidusY(100), 93);  // 250 - 156.8
    for (int x = 20; x <= 480; ++x)
        ASSERT_LT(phases::LiquidusY(x), phases::SolidusY(x)) << "x = " << x;
}

// ---------------------------------------------------------------- window

TEST(ZuTyp1, WindowLayoutMenuAndExplanation)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(phases::CreateWindows, w, hgt);
        TFormZuTyp1& f = open(h);
        EXPECT_EQ(f.Caption(), "Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und festen Zustand (schematisch) ");
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{(w - 796) / 2, (hgt - 580) / 2, 796, 580}));
        EXPECT_EQ(f.WindowColor(), lk::hex(0xFF5100));

        const lk::Rect diagram{268, 0, 768, 500};
        for (const char* name : {"PaintBoxHaupt", "PaintBoxHilfslinien", "PaintBoxUmwandlung", "PaintBoxHebel"})
            EXPECT_EQ(h.box(name).BoundsRect(), diagram) << name;
        EXPECT_EQ(f.PaintBoxHand.BoundsRect(), (lk::Rect{270, 440, 770, 540}));
        EXPECT_EQ(f.PaintBoxHand.Cursor, lk::crHandPoint);
        EXPECT_EQ(f.EditMk.BoundsRect(), (lk::Rect{518, 455, 568, 480}));
        EXPECT_EQ(f.EditSch.BoundsRect(), (lk::Rect{668, 455, 718, 480}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{2, 0, 265, f.ClientHeight() - f.StatusBarHilfe.Height()}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
        EXPECT_EQ(fields(f), kEmpty);
        EXPECT_FALSE(h.timer("TimerHaupt").Enabled());
    }

    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp1& f = open(h);
    std::vector<std::string> menu;
    for (const lk::MenuItem* m : f.MenuItems())
        if (m->Visible())
            menu.push_back(m->Caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "&Start/Stopp", "&Löschen/Neu"}));

    const lk::Memo& memo = f.MemoErlaeuterung;
    ASSERT_EQ(memo.Count(), 29);
    for (const std::string& line : memo.Lines())
        EXPECT_EQ(line.substr(0, 1), " ") << line;
    const std::string separator = " " + std::string(44, '-');
    EXPECT_EQ(memo.Line(3), separator);
    EXPECT_EQ(memo.Line(4), " Legierung mit A = 60 % und B = 40 %:");
    EXPECT_EQ(memo.Line(5), separator);
}

// The static diagram at a few telling places: frame, temperature background
// from yellow through orange to dark red, the silver lens and the lever strip.
TEST(ZuTyp1, StaticDiagram)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    EXPECT_EQ(px(h, 10, 440), 0xFFFF7Fu);
    EXPECT_EQ(px(h, 450, 30), 0xFFFF00u);
    EXPECT_EQ(px(h, 450, 200), 0xFF7D00u); // green 255 - (200 - 70)
    EXPECT_EQ(px(h, 450, 360), 0xB90000u); // red 905 - 2 x 360
    EXPECT_EQ(px(h, 400, phases::LiquidusY(400)), kSilver);
    EXPECT_EQ(px(h, 400, phases::SolidusY(400)), kSilver);
    EXPECT_EQ(px(h, 450, 490), kStrip);
    EXPECT_EQ(px(h, 198, 300), 0xFF1900u); // no alloy line before the run
}

// ---------------------------------------------------------------- the run

struct Shown {
    int y;
    const char* solid;
    const char* melt;
};
// What the fields show at each event of the run.
constexpr Shown kShown[] = {
    {29, "0", "100"}, {92, "0", "100"},
    {95, "7", "93"}, {98, "14", "86"}, {101, "22", "78"}, {104, "29", "71"}, {107, "36", "64"},
    {110, "42", "58"}, {113, "47", "53"}, {116, "52", "48"}, {119, "58", "42"}, {122, "64", "36"},
    {125, "70", "30"}, {128, "75", "25"}, {131, "80", "20"}, {134, "85", "15"}, {137, "90", "10"},
    {140, "95", "5"}, {143, "100", "0"},
};

TEST(ZuTyp1, RunShowsTheLeverRuleAndThePicturesInOrder)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp1& f = open(h);
    ASSERT_TRUE(h.choose("&Start/Stopp"));
    ASSERT_TRUE(h.timer("TimerHaupt").Enabled());

    std::vector<int> ys;
    size_t next = 0;
    int ticks = 0;
    while (h.tick("TimerHaupt") == 1) {
        ++ticks;
        const int y = positionY();
        ys.push_back(y);
        if (next < std::size(kShown) && kShown[next].y == y) {
            EXPECT_EQ(fields(f), (std::vector<std::string>{kShown[next].solid, kShown[next].melt})) << "y = " << y;
            // Pictures 0 and 1 at 29 and 92, one per lever step, picture 18 at 143.
            EXPECT_EQ(bildIndex(), static_cast<int>(next) + 1) << "y = " << y;
            ++next;
        } else if (y < 29) {
            EXPECT_EQ(fields(f), kEmpty) << "y = " << y;
        }
    }
    EXPECT_EQ(next, std::size(kShown));

    // 3 pixels a tick down to 158, then 158 -> 167 in one tick, then 6 a tick to 371.
    EXPECT_EQ(ticks, 81);
    for (size_t i = 1; i < ys.size(); ++i) {
        const int step = ys[i] - ys[i - 1];
        if (ys[i - 1] == 158)
            EXPECT_EQ(ys[i], 167);
        else
            EXPECT_EQ(step, ys[i - 1] < 158 ? 3 : 6) << "after " << ys[i - 1];
    }
    EXPECT_EQ(positionY(), 371);
    EXPECT_EQ(bildIndex(), 19);
    EXPECT_EQ(fields(f), (std::vector<std::string>{"100", "0"}));
    EXPECT_FALSE(h.timer("TimerHaupt").Enabled());

    // The tie lines in the table give these fractions by the lever rule.
    const auto steps = TFormZuTyp1::LeverSteps();
    ASSERT_EQ(steps.size(), 16u);
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(std::to_string(phases::SolidShare(steps[i].solidusX, steps[i].liquidusX, 198)), kShown[i + 2].solid);
    EXPECT_EQ(::steps().SolidusX, 193);
    EXPECT_EQ(::steps().LiquidusX, 313);
}

TEST(ZuTyp1, CrystalPicturesFromMeltToGrains)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    ASSERT_TRUE(h.choose("&Start/Stopp"));
    runTo(h, 29);
    // Only melt: the whole picture is red, framed in the blue-edged yellow frame.
    for (int y = 260; y < 360; y += 9)
        for (int x = 370; x < 470; x += 9)
            ASSERT_EQ(px(h, x, y), kRed) << x << "," << y;
    EXPECT_EQ(px(h, 343, 300), kBlue);
    EXPECT_EQ(px(h, 355, 300), 0xFFFF00u);

    runTo(h, 143);
    // The finished structure: grains with black boundaries, no melt left.
    int black = 0, red = 0;
    for (int y = 260; y < 360; ++y)
        for (int x = 370; x < 470; ++x) {
            black += px(h, x, y) == kBlack;
            red += px(h, x, y) == kRed;
        }
    EXPECT_GT(black, 200);
    EXPECT_EQ(red, 0);
}

// The moving tie line (blue) and auxiliary lines (red) show at their step and
// are gone after the next; the lines of points 1 and 2 stay.
TEST(ZuTyp1, SelfErasingLinesLeaveOnlyPointsOneAndTwo)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    const auto still = grab(h);
    auto bg = [&](int x, int y) { return still.at(x, y); };

    ASSERT_TRUE(h.choose("&Start/Stopp"));
    runTo(h, 140);
    EXPECT_EQ(px(h, 60, 140), notXor(kRed, bg(60, 140)));   // horizontal to the temperature axis
    EXPECT_EQ(px(h, 250, 140), notXor(kBlue, bg(250, 140))); // tie line
    EXPECT_EQ(px(h, 313, 300), notXor(kRed, bg(313, 300)));  // vertical under the melt's end
    EXPECT_EQ(px(h, 60, 137), bg(60, 137));                  // the previous step's horizontal is gone

    h.tickUntilStopped("TimerHaupt");
    EXPECT_EQ(px(h, 60, 140), bg(60, 140));
    EXPECT_EQ(px(h, 250, 140), bg(250, 140));
    EXPECT_EQ(px(h, 313, 300), bg(313, 300));
    for (int y : {95, 110, 125})
        EXPECT_EQ(px(h, 60, y), bg(60, y)) << y;
    // Points 1 and 2: horizontals to the axis and the verticals under their ends.
    EXPECT_EQ(px(h, 60, 92), notXor(kRed, bg(60, 92)));
    EXPECT_EQ(px(h, 60, 143), notXor(kRed, bg(60, 143)));
    EXPECT_EQ(px(h, 100, 300), notXor(kRed, bg(100, 300)));
    EXPECT_EQ(px(h, 319, 300), notXor(kRed, bg(319, 300)));
    // Permanent tie lines in the alloy's blue.
    EXPECT_EQ(px(h, 150, 92), kBlue);
    EXPECT_EQ(px(h, 250, 143), kBlue);
}

// ---------------------------------------------------------------- commands

TEST(ZuTyp1, PauseAndResumeContinueWhereTheRunStopped)
{
    lk::test::Pixels straight;
    {
        Harness h(phases::CreateWindows, 800, 600);
        open(h);
        ASSERT_TRUE(h.choose("&Start/Stopp"));
        EXPECT_EQ(h.tickUntilStopped("TimerHaupt"), 81);
        straight = grab(h);
    }

    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp1& f = open(h);
    ASSERT_TRUE(h.choose("&Start/Stopp"));
    int ticks = 0;
    // Pause in the melt, at the liquidus and in the middle of the two-phase field.
    for (int pauseAt : {74, 92, 116}) {
        while (positionY() < pauseAt && h.tick("TimerHaupt") == 1)
            ++ticks;
        ASSERT_EQ(positionY(), pauseAt);
        const auto shown = fields(f);
        const int index = bildIndex();
        ASSERT_TRUE(h.choose("&Start/Stopp"));
        EXPECT_FALSE(h.timer("TimerHaupt").Enabled());
        EXPECT_EQ(h.tick("TimerHaupt", 5), 0);
        EXPECT_EQ(positionY(), pauseAt);
        EXPECT_EQ(bildIndex(), index);
        EXPECT_EQ(fields(f), shown);
        ASSERT_TRUE(h.choose("&Start/Stopp"));
        EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
    }
    ticks += h.tickUntilStopped("TimerHaupt");
    EXPECT_EQ(ticks, 81);
    EXPECT_EQ(differences(grab(h), straight), 0);
}

// After the end the first "Start/Stopp" clears the drawing and leaves the timer
// off; the second starts a new run from the top with the melt picture.
TEST(ZuTyp1, StartStoppAfterTheEndClearsThenRestarts)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp1& f = open(h);
    const auto still = grab(h);
    ASSERT_TRUE(h.choose("&Start/Stopp"));
    h.tickUntilStopped("TimerHaupt");
    ASSERT_EQ(positionY(), 371);

    ASSERT_TRUE(h.choose("&Start/Stopp"));
    expectReset(f);
    EXPECT_EQ(differences(grab(h), still), 0);

    ASSERT_TRUE(h.choose("&Start/Stopp"));
    EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
    h.tick("TimerHaupt");
    EXPECT_EQ(positionY(), 23);
    runTo(h, 29);
    EXPECT_EQ(bildIndex(), 1);
    EXPECT_EQ(px(h, 420, 300), kRed);
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt"), 78);
}

// "Löschen/Neu", a repaint of the window and closing it all end the run and
// reset it; each time a new start begins at the top.
TEST(ZuTyp1, ClearRepaintAndCloseResetTheRun)
{
    enum Way { Clear, ClearWhilePaused, Repaint, Close };
    for (Way way : {Clear, ClearWhilePaused, Repaint, Close}) {
        SCOPED_TRACE(way);
        Harness h(phases::CreateWindows, 800, 600);
        TFormZuTyp1& f = open(h);
        const auto still = grab(h);
        ASSERT_TRUE(h.choose("&Start/Stopp"));
        runTo(h, 122);
        ASSERT_EQ(fields(f), (std::vector<std::string>{"64", "36"}));

        switch (way) {
        case Clear:
            ASSERT_TRUE(h.choose("&Löschen/Neu"));
            break;
        case ClearWhilePaused:
            ASSERT_TRUE(h.choose("&Start/Stopp"));
            ASSERT_TRUE(h.choose("&Löschen/Neu"));
            break;
        case Repaint:
            h.repaint();
            break;
        case Close:
            h.esc();
            ASSERT_NE(&h.top(), &f);
            expectReset(f);
            open(h);
            break;
        }
        expectReset(f);
        EXPECT_EQ(differences(grab(h), still), 0);

        ASSERT_TRUE(h.choose("&Start/Stopp"));
        EXPECT_EQ(h.tickUntilStopped("TimerHaupt"), 81);
        EXPECT_EQ(fields(f), (std::vector<std::string>{"100", "0"}));
    }
}

// ---------------------------------------------------------------- lever figure

TEST(ZuTyp1, ClickOnTheStripDrawsTheLeverUntilTheNextRepaint)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    const auto still = grab(h);
    const int leverX = 170, leverY = 104;    // on the lever, left arm
    const int triangleX = 122, triangleY = 113; // inside the left weight

    h.click(300, 470); // on the strip, away from the fraction fields
    EXPECT_EQ(px(h, leverX, leverY), kBlack);
    EXPECT_EQ(px(h, 198, 300), kBlack); // the alloy line as fulcrum
    EXPECT_EQ(px(h, triangleX, triangleY), kStrip);

    // Drawn again without a repaint, the weights take the brush the texts left.
    h.click(300, 470);
    EXPECT_EQ(px(h, triangleX, triangleY), kRightArm);

    // A repaint removes it. (The strip's frame keeps the lever's pen width from
    // now on, so compare the diagram above the strip.)
    h.repaint();
    EXPECT_EQ(differences(grab(h), still, {0, 0, 500, 443}), 0);

    // Also during a run; the run goes on.
    ASSERT_TRUE(h.choose("&Start/Stopp"));
    runTo(h, 104);
    h.click(700, 520);
    EXPECT_EQ(px(h, leverX, leverY), kBlack);
    EXPECT_TRUE(h.timer("TimerHaupt").Enabled());
    EXPECT_EQ(h.tickUntilStopped("TimerHaupt"), 81 - 28);
}

} // namespace
