// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the two continuous ZTU diagrams (0.45 % and 0.70 % carbon):
// the cooling law, the six curves with their ends and dots, the result table,
// the micrographs, what a repaint, "Löschen/Neu" and closing reset, and that
// no two curves are traced at once.
#include "harness/harness.h"

#include "phases/program.h"
#include "phases/transformation/TFormZTUCon045.h"
#include "phases/transformation/TFormZTUCon07.h"
#include "phases/ztucon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGold = 0xFFD700,
                        kPurple = 0x800080, kOrange = 0xFF5100;

const std::string kMenu = "Zeitabhängige Zustandsänderungen";
const std::string kOpen045 = "Kontinuierliches ZTU-Schaubild (C=0.45%)";
const std::string kOpen07 = "Kontinuierliches ZTU-Schaubild (C=0.70%)";

const std::vector<std::string> kItems045 = {"&Gleichgewicht", "V=0.0&4 °C/s", "V=&0.6°C/s",
                                            "V=15°C/s",       "V=60°C/s",     "V=600°C/s"};
const std::vector<std::string> kItems07 = {"&Gleichgewicht", "V=0.0&4 °C/s", "V=&5°C/s",
                                           "V=40°C/s",       "V=60°C/s",     "V=600°C/s"};

struct Opened {
    bool is045;
    const std::vector<std::string>& items;
};

Opened open(lk::test::Harness& h, bool is045)
{
    EXPECT_TRUE(h.choose({kMenu, is045 ? kOpen045 : kOpen07}));
    return {is045, is045 ? kItems045 : kItems07};
}

const phases::ztucon::CoolingWindow::Steps& steps(bool is045)
{
    lk::Application& app = *lk::Application::Current();
    return is045 ? app.Get<phases::TFormZTUCon045>().Step : app.Get<phases::TFormZTUCon07>().Step;
}
int curveX(bool is045) { return steps(is045).CurveX; }
float curveY(bool is045) { return steps(is045).CurveY; }

std::vector<bool> itemsEnabled(lk::test::Harness& h, const std::vector<std::string>& items)
{
    std::vector<bool> v;
    for (const auto& caption : items)
        v.push_back(h.item(caption.c_str())->Enabled());
    return v;
}

// Pixels of one colour in a rectangle of a paint box (box coordinates).
int countColour(lk::test::Harness& h, const std::string& box, lk::Rect r, std::uint32_t colour)
{
    return h.grabBox(box, r).count(colour);
}

int blueOnOverlay(lk::test::Harness& h)
{
    const lk::PaintBox& o = h.box("PaintBoxLog");
    return countColour(h, "PaintBoxLog", {0, 0, o.Width(), o.Height()}, kBlue);
}

// ---------------------------------------------------------------- the law

TEST(ZtuCoolingLaw, OneDecadeEvery55Columns)
{
    // y = c at column 55, ten times that one 55-pixel decade later, a tenth one before.
    EXPECT_FLOAT_EQ(phases::ztucon::CoolingLaw(38, 55), 38.0f);
    EXPECT_FLOAT_EQ(phases::ztucon::CoolingLaw(38, 110), 380.0f);
    EXPECT_FLOAT_EQ(phases::ztucon::CoolingLaw(38, 0), 3.8f);
    EXPECT_NEAR(phases::ztucon::CoolingLaw(0.0152, 285), 231.03, 0.01);
}

// ---------------------------------------------------------------- curves

struct CurveCase {
    bool is045;
    int item;            // index into the window's curve items
    const char* timer;
    int ticks;           // until the curve ends
    int endX;            // CurveX after the last tick
    std::vector<int> dots; // dot columns, each reached by exactly one tick
};

const CurveCase kCurves[] = {
    {true, 0, "TimerGleich", 164, 328, {310, 328}},
    {true, 1, "Timer004", 165, 286, {236, 246, 250}},
    {true, 2, "Timer06", 139, 225, {166, 172, 176}},
    {true, 3, "Timer20", 60, 158, {96, 104, 118}},
    {true, 4, "Timer60", 51, 131, {72, 83, 91, 109}},
    {true, 5, "Timer600", 26, 81, {51}},
    {false, 0, "TimerGleich", 164, 328, {326, 328}},
    {false, 1, "Timer004", 165, 286, {241, 243, 246}},
    {false, 2, "Timer5", 115, 178, {120, 126, 136}},
    {false, 3, "Timer40", 54, 138, {80, 96}},
    {false, 4, "Timer60", 53, 135, {72, 95, 119}},
    {false, 5, "Timer600", 27, 87, {69}},
};

// Every curve runs its phases to the end row, passing each dot column once;
// while it runs the other curve commands are blocked.
TEST(ZtuCurves, TickCountsEndsAndDotColumns)
{
    for (const auto& k : kCurves) {
        SCOPED_TRACE(std::string(k.is045 ? "0.45 " : "0.70 ") + k.timer);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        const Opened w = open(h, k.is045);
        ASSERT_TRUE(h.choose(w.items[k.item].c_str()));
        EXPECT_EQ(curveX(k.is045), 0);
        EXPECT_TRUE(h.timer(k.timer).Enabled());
        EXPECT_EQ(itemsEnabled(h, w.items), std::vector<bool>(6, false));
        EXPECT_TRUE(h.item("Löschen/Neu")->Enabled());

        std::vector<int> hits(k.dots.size(), 0);
        int ticks = 0;
        while (h.timer(k.timer).Enabled() && ticks < 1000) {
            h.tick(k.timer);
            ++ticks;
            for (size_t i = 0; i < k.dots.size(); ++i)
                hits[i] += curveX(k.is045) == k.dots[i];
        }
        EXPECT_EQ(ticks, k.ticks);
        EXPECT_EQ(curveX(k.is045), k.endX);
        EXPECT_EQ(hits, std::vector<int>(k.dots.size(), 1));

        // Only the traced curve's command stays off (and, after 60 °C/s in the
        // 0.45 % window, the 600 °C/s one).
        std::vector<bool> expected(6, true);
        expected[static_cast<size_t>(k.item)] = false;
        if (k.is045 && k.item == 4)
            expected[5] = false;
        EXPECT_EQ(itemsEnabled(h, w.items), expected);
    }
}

// The 0.04 °C/s curve of the 0.45 % window ends below row 224 near column 285,
// writes its rate and "Normalisiert" and shows the normalised structure, which
// a click hides again.
TEST(ZtuCurves, SlowRateEndsWithTextsAndNormalisedPicture)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h, true);
    auto& f = h.form<phases::TFormZTUCon045>();
    ASSERT_TRUE(h.choose("V=0.0&4 °C/s"));
    h.tick("Timer004", 164);
    EXPECT_LE(curveY(true), 224.0f);
    EXPECT_FALSE(f.ImageNorm.Visible());
    // Nothing pure black in the overlay yet: the diagram's lines are #010000.
    const lk::Rect texts{286 - 40, 225, 286 - 40 + 60, 225 + 30};
    EXPECT_EQ(countColour(h, "PaintBoxLog", texts, kBlack), 0);

    h.tick("Timer004");
    EXPECT_FALSE(h.timer("Timer004").Enabled());
    EXPECT_GT(curveY(true), 224.0f);
    EXPECT_EQ(lk::Round(curveY(true)), 231);
    EXPECT_GT(countColour(h, "PaintBoxLog", {texts.left, 231, texts.right, 231 + 12}, kBlack), 20);
    EXPECT_GT(countColour(h, "PaintBoxLog", {texts.left, 231 + 16, texts.right, 231 + 28}, kBlack), 20);
    EXPECT_TRUE(f.ImageNorm.Visible());
    EXPECT_FALSE(f.ImageMart.Visible());

    h.click(f.ImageNorm.Left() + 20, f.ImageNorm.Top() + 20);
    EXPECT_FALSE(f.ImageNorm.Visible());
}

// 600 °C/s in the 0.45 % window: the law up to column 45, then the straight
// stretch; a black dot at column 51; the end at column 81 shows martensite.
TEST(ZtuCurves, FastestRateDotAndMartensitePicture)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h, true);
    auto& f = h.form<phases::TFormZTUCon045>();
    ASSERT_TRUE(h.choose("V=600°C/s"));
    h.tick("Timer600", 14);
    EXPECT_EQ(curveX(true), 42);
    h.tick("Timer600"); // law to column 42, then the first straight segment to 45
    EXPECT_EQ(curveX(true), 48);
    EXPECT_FLOAT_EQ(curveY(true), 2.4f * (45 - 93) + 277);
    h.tick("Timer600");
    ASSERT_EQ(curveX(true), 51);
    const int y = lk::Round(curveY(true));
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 51 - 6, y - 10), kBlack); // dot (x-9, y-13)-(x-3, y-7)

    h.tickUntilStopped("Timer600");
    EXPECT_EQ(curveX(true), 81);
    EXPECT_TRUE(f.ImageMart.Visible());
    EXPECT_FALSE(f.ImageNorm.Visible());
    h.click(f.ImageMart.Left() + 5, f.ImageMart.Top() + 5);
    EXPECT_FALSE(f.ImageMart.Visible());
}

// In the 0.45 % window, finishing 60 °C/s switches 600 °C/s off until the
// diagram is cleared; the 0.70 % window has no such link.
TEST(ZtuCurves, SixtyLocksSixHundredOnlyInThe045Window)
{
    for (bool is045 : {true, false}) {
        SCOPED_TRACE(is045 ? "0.45" : "0.70");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        open(h, is045);
        ASSERT_TRUE(h.choose("V=60°C/s"));
        h.tickUntilStopped("Timer60");
        EXPECT_EQ(h.item("V=600°C/s")->Enabled(), !is045);
        // Another curve's run does not free it.
        ASSERT_TRUE(h.choose("V=0.0&4 °C/s"));
        h.tickUntilStopped("Timer004");
        EXPECT_EQ(h.item("V=600°C/s")->Enabled(), !is045);
        EXPECT_FALSE(h.item("V=60°C/s")->Enabled());
        ASSERT_TRUE(h.choose("Löschen/Neu"));
        EXPECT_TRUE(h.item("V=600°C/s")->Enabled());
        EXPECT_TRUE(h.item("V=60°C/s")->Enabled());
    }
}

// The equilibrium curve: its box and the critical temperatures across the
// ZTU diagram on the first tick, the phase fractions only at its end.
TEST(ZtuCurves, EquilibriumBoxFirstFractionsLast)
{
    struct Case {
        bool is045;
        int boxX;      // a point inside the purple box
        int fractionsX;
        int zx0, zx1;  // ZTU frame
        int a3Row;
    };
    const Case cases[] = {{true, 430, 427, 412, 740, 165}, {false, 417, 414, 400, 728, 178}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.is045 ? "0.45" : "0.70");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        open(h, k.is045);
        const lk::Rect a3{k.zx0 + 2, k.a3Row, k.zx1 - 2, k.a3Row + 1};
        const lk::Rect a1{k.zx0 + 2, 184, k.zx1 - 2, 185};
        const lk::Rect fractions{k.fractionsX, 124, k.fractionsX + 70, 152};
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", k.boxX, 58), kGold);
        EXPECT_EQ(countColour(h, "PaintBoxHaupt", a3, kBlack), 0);

        ASSERT_TRUE(h.choose("&Gleichgewicht"));
        h.tick("TimerGleich");
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", k.boxX, 58), kPurple);
        // Dashed: about half of each line is drawn.
        EXPECT_GT(countColour(h, "PaintBoxHaupt", a3, kBlack), (a3.width()) / 3);
        EXPECT_GT(countColour(h, "PaintBoxHaupt", a1, kBlack), (a1.width()) / 3);
        h.tick("TimerGleich", 162);
        EXPECT_TRUE(h.timer("TimerGleich").Enabled());
        EXPECT_EQ(countColour(h, "PaintBoxHaupt", fractions, kBlack), 0);

        h.tick("TimerGleich");
        EXPECT_FALSE(h.timer("TimerGleich").Enabled());
        EXPECT_GT(countColour(h, "PaintBoxHaupt", fractions, kBlack), 40);
        // White dot at column 328 (box (x-6, y-5)-(x, y+1)).
        const int y = lk::Round(curveY(k.is045));
        EXPECT_EQ(h.boxPixel("PaintBoxLog", 328 - 3, y - 2), kWhite);
    }
}

// ---------------------------------------------------------------- resets

// A repaint ends the trace where it is and wipes it. The 0.45 % window keeps
// the stopped curve's command off until "Löschen/Neu"; the 0.70 % window
// frees every command. The curve point itself is left alone.
TEST(ZtuResets, RepaintStopsTheTraceAndWipesIt)
{
    for (bool is045 : {true, false}) {
        SCOPED_TRACE(is045 ? "0.45" : "0.70");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        const Opened w = open(h, is045);
        EXPECT_EQ(blueOnOverlay(h), 0);
        ASSERT_TRUE(h.choose(w.items[2].c_str()));
        const std::string timer = is045 ? "Timer06" : "Timer5";
        h.tick(timer, 30);
        EXPECT_GT(blueOnOverlay(h), 100);
        const int x = curveX(is045);

        h.repaint();
        EXPECT_EQ(blueOnOverlay(h), 0);
        EXPECT_FALSE(h.timer(timer).Enabled());
        EXPECT_EQ(h.tick(timer, 5), 0);
        EXPECT_EQ(curveX(is045), x);
        std::vector<bool> expected(6, true);
        if (is045)
            expected[2] = false;
        EXPECT_EQ(itemsEnabled(h, w.items), expected);

        // "Löschen/Neu" during another run: everything back, nothing traced.
        ASSERT_TRUE(h.choose(w.items[3].c_str()));
        h.tick(is045 ? "Timer20" : "Timer40", 10);
        ASSERT_TRUE(h.choose("Löschen/Neu"));
        EXPECT_EQ(blueOnOverlay(h), 0);
        EXPECT_FALSE(h.timer(is045 ? "Timer20" : "Timer40").Enabled());
        EXPECT_EQ(itemsEnabled(h, w.items), std::vector<bool>(6, true));
    }
}

// Closing during a run and reopening gives a clean diagram with every command
// available and no pictures; the visibility of memo and table, as toggled,
// carries over to the next opening.
TEST(ZtuResets, CloseResetsTheCurvesButKeepsMemoAndTableVisibility)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h, true);
    auto& f = h.form<phases::TFormZTUCon045>();
    EXPECT_TRUE(f.MemoErlaeuterung.Visible());
    EXPECT_TRUE(f.MemoT.Visible());
    ASSERT_TRUE(h.choose("V=600°C/s"));
    h.tickUntilStopped("Timer600");
    ASSERT_TRUE(f.ImageMart.Visible());
    ASSERT_TRUE(h.choose("V=15°C/s"));
    h.tick("Timer20", 20);
    ASSERT_TRUE(h.choose({"&Datei", "Text ja/nein"}));
    ASSERT_TRUE(h.choose({"&Datei", "Tabelle Gefügebestandteile ja/nein"}));
    EXPECT_FALSE(f.MemoErlaeuterung.Visible());
    EXPECT_FALSE(f.MemoT.Visible());
    h.esc();
    EXPECT_FALSE(f.Timer20.Enabled());

    open(h, true);
    EXPECT_EQ(&h.top(), static_cast<lk::Form*>(&f));
    EXPECT_EQ(blueOnOverlay(h), 0);
    EXPECT_EQ(itemsEnabled(h, kItems045), std::vector<bool>(6, true));
    EXPECT_FALSE(f.ImageMart.Visible());
    EXPECT_FALSE(f.ImageNorm.Visible());
    EXPECT_FALSE(f.MemoErlaeuterung.Visible());
    EXPECT_FALSE(f.MemoT.Visible());

    // The equilibrium curve leaves the table hidden; any rate brings it back.
    ASSERT_TRUE(h.choose("&Gleichgewicht"));
    EXPECT_FALSE(f.MemoT.Visible());
    ASSERT_TRUE(h.choose("Löschen/Neu"));
    ASSERT_TRUE(h.choose("V=&0.6°C/s"));
    EXPECT_TRUE(f.MemoT.Visible());
    EXPECT_FALSE(f.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose({"&Datei", "Text ja/nein"}));
    EXPECT_TRUE(f.MemoErlaeuterung.Visible());
}

// ---------------------------------------------------------------- layout

// The 0.45 % window opens maximised, so its layout follows the screen; the
// 0.70 % window keeps 796 x 580.
TEST(ZtuLayout, PlacesFollowTheWindowSize)
{
    struct Case {
        bool is045;
        int w, h;
        int boxLeft, memoTTop;
        lk::Rect overlay; // left, top, right, bottom
        lk::Point mart, norm;
    };
    const Case cases[] = {
        {true, 800, 600, 30, 430, {442, 156, 790, 430}, {430, 420}, {630, 420}},
        {true, 1024, 768, 254, 598, {666, 156, 1014, 430}, {654, 588}, {854, 588}},
        {false, 800, 600, 26, 400, {426, 156, 774, 430}, {}, {}},
        {false, 1024, 768, 26, 400, {426, 156, 774, 430}, {}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.is045 ? "0.45 " : "0.70 ") + std::to_string(k.w));
        lk::test::Harness h(phases::CreateWindows, k.w, k.h);
        open(h, k.is045);
        lk::Form& f = h.top();
        EXPECT_EQ(f.Width(), k.is045 ? k.w : 796);
        EXPECT_EQ(f.Height(), k.is045 ? k.h : 580);
        EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{k.boxLeft, 0, k.boxLeft + 750, 500}));
        EXPECT_EQ(h.box("PaintBoxLog").BoundsRect(), k.overlay);
        auto* memoT = f.FindAs<lk::Memo>("MemoT");
        EXPECT_EQ(memoT->BoundsRect(), (lk::Rect{0, k.memoTTop, 385, k.memoTTop + 97}));
        EXPECT_EQ(memoT->Count(), 7);
        auto* memo = f.FindAs<lk::Memo>("MemoErlaeuterung");
        EXPECT_EQ(memo->BoundsRect(), (lk::Rect{0, 0, 385, 460}));
        EXPECT_EQ(memo->Count(), k.is045 ? 29 : 25);
        EXPECT_EQ(memo->Line(0), " Die Darstellung zeigt ein ZTU-Schaubild kontinuierlicher Ab-");
        if (k.is045) {
            auto& z = h.form<phases::TFormZTUCon045>();
            EXPECT_EQ(z.ImageMart.BoundsRect(), (lk::Rect{k.mart.x, k.mart.y, k.mart.x + 161, k.mart.y + 105}));
            EXPECT_EQ(z.ImageNorm.BoundsRect(), (lk::Rect{k.norm.x, k.norm.y, k.norm.x + 161, k.norm.y + 105}));
        }
        EXPECT_EQ(f.FindAs<lk::Image>("ImageMart") != nullptr, k.is045);

        // Static scene: the strip left of the background shows the window
        // colour, the frames are gold, the background darkens towards the bottom.
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 1, 300), kOrange);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", (k.is045 ? 412 : 400) + 10, 30), kGold);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 60, 30), kGold);
        const std::uint32_t bg = h.boxPixel("PaintBoxHaupt", 746, 300);
        EXPECT_NEAR(static_cast<int>(bg >> 16), 510 - 300, 2);
        EXPECT_EQ(bg & 0xFFFF, 0u);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", k.is045 ? 330 : 320, 215), kPurple); // the steel's box
    }
}

} // namespace
