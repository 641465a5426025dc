// SPDX-License-Identifier: GPL-3.0-or-later
// The eutectic diagram of insoluble components: the V of the liquidus, the
// lever rule of the two off-eutectic alloys, the three runs with their fraction
// fields, menu locking and memo texts, the self-erasing tie lines, and the
// lever figures.
#include "harness/harness.h"

#include "phases/binary/TFormZuTyp2.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using phases::TFormZuTyp2;

constexpr std::uint32_t kBlack = 0x000000, kRightArm = 0xFF8000, kWhite = 0xFFFFFF, kWindow = 0xFF5100;

TFormZuTyp2& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder",
                          "Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand (\"Typ 2\")"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZuTyp2");
    return h.form<TFormZuTyp2>();
}

const char* const kUnter = "Start/Stopp &untereutektisch";
const char* const kEutek = "Start/Stopp &eutektisch";
const char* const kUeber = "Start/Stopp &übereutektisch";

std::vector<std::string> unterFields(TFormZuTyp2& f) { return {f.EditA.Text(), f.EditSch1.Text()}; }
std::vector<std::string> ueberFields(TFormZuTyp2& f) { return {f.EditB.Text(), f.EditSch2.Text()}; }

std::vector<bool> itemsEnabled(Harness& h)
{
    return {h.item(kUnter)->Enabled(), h.item(kEutek)->Enabled(), h.item(kUeber)->Enabled()};
}

lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt", {0, 0, 505, 420}); }

// ---------------------------------------------------------------- arithmetic

TEST(ZuTyp2Diagram, LiquidusMeetsMeltingPointsAndEutecticPoint)
{
    EXPECT_EQ(phases::EutecticLeftLiquidusY(20), 59);   // A*: 58.53
    EXPECT_EQ(phases::EutecticLeftLiquidusY(296), 222); // C
    EXPECT_EQ(phases::EutecticRightLiquidusY(296), 222);
    EXPECT_EQ(phases::EutecticRightLiquidusY(480), 105); // B*: 104.69
    for (int x = 21; x <= 296; ++x)
        ASSERT_GE(phases::EutecticLeftLiquidusY(x), phases::EutecticLeftLiquidusY(x - 1)) << x;
    for (int x = 297; x <= 480; ++x)
        ASSERT_LE(phases::EutecticRightLiquidusY(x), phases::EutecticRightLiquidusY(x - 1)) << x;
}

// The lever rule from both sides gives the fractions the lesson shows at each
// step; at T(Eu) the primary crystals are 33 % (L(1)) and 50 % (L(3)).
TEST(ZuTyp2Diagram, LeverRuleFromBothSides)
{
    const int alphaK[] = {2, 4, 7, 9, 11, 14, 15, 18, 20, 21, 23, 24, 26, 27, 28, 29, 30, 31};
    const auto unter = TFormZuTyp2::LeverStepsUnter();
    ASSERT_EQ(unter.size(), std::size(alphaK));
    for (size_t i = 0; i < unter.size(); ++i)
        EXPECT_EQ(phases::CrystalShare(20, unter[i].meltX, 204), alphaK[i]) << unter[i].y;

    const int betaK[] = {6, 10, 14, 19, 23, 26, 30, 33, 36, 38, 40, 42, 44, 45, 47, 48};
    const auto ueber = TFormZuTyp2::LeverStepsUeber();
    ASSERT_EQ(ueber.size(), std::size(betaK));
    for (size_t i = 0; i < ueber.size(); ++i)
        EXPECT_EQ(phases::CrystalShare(480, ueber[i].meltX, 388), betaK[i]) << ueber[i].y;

    EXPECT_EQ(phases::CrystalShare(20, 296, 204), 33);
    EXPECT_EQ(phases::CrystalShare(480, 296, 388), 50);
    EXPECT_EQ(phases::CrystalShare(20, 204, 204), 0);
}

// ---------------------------------------------------------------- window

TEST(ZuTyp2, WindowLayoutMenuAndExplanation)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(phases::CreateWindows, w, hgt);
        TFormZuTyp2& f = open(h);
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{(w - 796) / 2, (hgt - 580) / 2, 796, 580}));
        for (const char* name : {"PaintBoxHaupt", "PaintBoxHilfslinien", "PaintBoxUmwandlung"})
            EXPECT_EQ(h.box(name).BoundsRect(), (lk::Rect{285, 4, 790, 496})) << name;
        EXPECT_EQ(f.PaintBoxHebel1.BoundsRect(), (lk::Rect{285, 4, 537, 496}));
        EXPECT_EQ(f.PaintBoxHebel2.BoundsRect(), (lk::Rect{538, 4, 790, 496}));
        EXPECT_EQ(f.PaintBoxHand1.BoundsRect(), (lk::Rect{285, 442, 537, 542}));
        EXPECT_EQ(f.PaintBoxHand2.BoundsRect(), (lk::Rect{518, 442, 770, 542}));
        EXPECT_EQ(f.EditA.BoundsRect(), (lk::Rect{480, 434, 530, 454}));
        EXPECT_EQ(f.EditSch1.BoundsRect(), (lk::Rect{480, 464, 530, 484}));
        EXPECT_EQ(f.EditB.BoundsRect(), (lk::Rect{738, 434, 788, 454}));
        EXPECT_EQ(f.EditSch2.BoundsRect(), (lk::Rect{738, 464, 788, 484}));
        EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{0, 0, 280, f.ClientHeight() - f.StatusBarHilfe.Height()}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
    }

    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp2& f = open(h);
    std::vector<std::string> menu;
    for (const lk::MenuItem* m : f.MenuItems())
        if (m->Visible())
            menu.push_back(m->Caption());
    EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", kUnter, kEutek, kUeber, "&Löschen/Neu"}));
    ASSERT_EQ(f.MemoErlaeuterung.Count(), 28);
    for (const std::string& line : f.MemoErlaeuterung.Lines())
        EXPECT_EQ(line.substr(0, 1), " ") << line;
    EXPECT_EQ(f.MemoErlaeuterung.Line(27), "     Bereich (B > 60%, A < 40%)");
}

// L(1) shows the lever pairs in order and ends with 33 % Alpha-K and no melt;
// the moving tie line and vertical are gone afterwards, and the run locks the
// other two items until it ends.
TEST(ZuTyp2, HypoeutecticRun)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp2& f = open(h);
    const auto still = grab(h);
    ASSERT_TRUE(h.choose(kUnter));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, false, false}));

    std::vector<std::string> shown;
    int ticks = 0;
    bool tieSeen = false;
    while (h.tick("TimerUnter") == 1) {
        ++ticks;
        if (f.Step.PositionUnter == 174)
            tieSeen = h.boxPixel("PaintBoxHaupt", 120, 174) != still.at(120, 174);
        if (f.Step.PositionUnter >= 146 && f.Step.PositionUnter <= 222)
            shown.push_back(f.EditA.Text() + "/" + f.EditSch1.Text());
    }
    EXPECT_EQ(ticks, 59);
    EXPECT_TRUE(tieSeen);
    EXPECT_EQ(shown, (std::vector<std::string>{"0/100", "2/98",  "4/96",  "7/93",  "9/91",  "11/89", "14/86",
                                               "15/85", "18/82", "20/80", "21/79", "23/77", "24/76", "26/74",
                                               "27/73", "28/72", "29/71", "30/70", "31/69", "33/0"}));
    EXPECT_EQ(f.Step.PositionUnter, 370);
    EXPECT_EQ(f.Step.BildIndexUnter, 21);
    EXPECT_EQ(unterFields(f), (std::vector<std::string>{"33", "0"}));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 28 + 12);
    // Tie line rows of the two-phase field left no trace between the crystals and the alloy.
    for (int y = 150; y <= 218; y += 4)
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 120, y), still.at(120, y)) << y;
}

// The runs follow each other without a repaint; each collects its memo text,
// and after all three every item stays locked until "&Löschen/Neu".
TEST(ZuTyp2, RunsInAnyOrderThenClear)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp2& f = open(h);
    const auto still = grab(h);

    ASSERT_TRUE(h.choose(kUeber));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(h.tickUntilStopped("TimerUeber"), 59);
    EXPECT_EQ(ueberFields(f), (std::vector<std::string>{"50", "0"}));
    EXPECT_EQ(f.Step.BildIndexUeber, 19);
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, true, false}));

    ASSERT_TRUE(h.choose(kEutek));
    EXPECT_EQ(h.tickUntilStopped("TimerEutek"), 59);
    EXPECT_EQ(f.Step.BildIndexEu, 2);
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, false, false}));

    ASSERT_TRUE(h.choose(kUnter));
    EXPECT_EQ(h.tickUntilStopped("TimerUnter"), 59);
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 28 + 12 + 9 + 12);
    EXPECT_EQ(f.MemoErlaeuterung.Line(28), " " + std::string(45, '-'));
    EXPECT_EQ(f.MemoErlaeuterung.Line(29), " L(3) übereutektisch ");
    EXPECT_EQ(f.MemoErlaeuterung.Line(40 + 8), "    Schmelze --> Alpha-K + Beta-K");
    EXPECT_EQ(f.MemoErlaeuterung.Line(49), " " + std::string(46, '-'));
    EXPECT_EQ(ueberFields(f), (std::vector<std::string>{"50", "0"}));

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 28);
    EXPECT_EQ(ueberFields(f), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(f.Step.PositionUeber, TFormZuTyp2::kStartY);
    EXPECT_EQ(lk::test::differences(grab(h), still), 0);
}

// A second choice of the own item pauses, a third resumes where it stopped,
// with the same picture as a run straight through; closing ends the run and
// resets it.
TEST(ZuTyp2, PauseResumeAndClose)
{
    lk::test::Pixels straight;
    {
        Harness h(phases::CreateWindows, 800, 600);
        open(h);
        ASSERT_TRUE(h.choose(kUeber));
        h.tickUntilStopped("TimerUeber");
        straight = grab(h);
    }
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp2& f = open(h);
    ASSERT_TRUE(h.choose(kUeber));
    h.tick("TimerUeber", 40);
    const int y = f.Step.PositionUeber;
    const std::vector<std::string> fields = ueberFields(f);
    ASSERT_TRUE(h.choose(kUeber));
    EXPECT_FALSE(h.timer("TimerUeber").Enabled());
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(h.choose(kUeber));
    EXPECT_EQ(f.Step.PositionUeber, y);
    EXPECT_EQ(ueberFields(f), fields);
    EXPECT_EQ(h.tickUntilStopped("TimerUeber"), 59 - 40);
    EXPECT_EQ(lk::test::differences(grab(h), straight), 0);

    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    ASSERT_TRUE(h.choose(kUnter));
    h.tick("TimerUnter", 10);
    h.esc();
    ASSERT_NE(&h.top(), static_cast<lk::Form*>(&f));
    EXPECT_FALSE(f.TimerUnter.Enabled());
    EXPECT_EQ(f.Step.PositionUnter, TFormZuTyp2::kStartY);
    EXPECT_EQ(unterFields(f), (std::vector<std::string>{"", ""}));
}

// A repaint mid-run ends the run: the bare diagram, the base text, empty
// fields and every item ready again.
TEST(ZuTyp2, RepaintMidRunResets)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZuTyp2& f = open(h);
    const auto still = grab(h);
    ASSERT_TRUE(h.choose(kUnter));
    h.tick("TimerUnter", 40);
    ASSERT_NE(unterFields(f), (std::vector<std::string>{"", ""}));
    h.repaint();
    EXPECT_FALSE(f.TimerUnter.Enabled());
    EXPECT_EQ(f.Step.PositionUnter, TFormZuTyp2::kStartY);
    EXPECT_EQ(unterFields(f), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(itemsEnabled(h), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 28);
    EXPECT_EQ(lk::test::differences(grab(h), still), 0);
}

// The two lever figures. For L(3) the melt hangs on the left end and the Beta-K
// on the right, so the short " m(K) " stands right and the long "m(Schm.)"
// left, as in the lever rule. The weights take the strip's brush after a
// repaint and the orange of the last labels when drawn again.
TEST(ZuTyp2, LeverFigures)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h);
    h.click(330, 460); // on the left strip, away from the fields
    EXPECT_EQ(h.boxPixel("PaintBoxHebel1", 120, 174), kWhite); // the lever
    EXPECT_GT(h.grabBox("PaintBoxHebel1", {27, 181, 60, 195}).count(kBlack), 0);
    EXPECT_EQ(h.boxPixel("PaintBoxHebel1", 20, 184), kWindow);

    h.click(700, 460); // on the right strip, away from the fields
    EXPECT_EQ(h.boxPixel("PaintBoxHebel2", 170, 174), kWhite);
    EXPECT_EQ(h.grabBox("PaintBoxHebel2", {225, 197, 250, 212}).count(kBlack), 0); // " m(K) " ends early
    EXPECT_GT(h.grabBox("PaintBoxHebel2", {130, 197, 150, 212}).count(kBlack), 0); // "m(Schm.)" reaches on
    EXPECT_EQ(h.boxPixel("PaintBoxHebel2", 107, 184), kWindow);
    h.click(700, 460);
    EXPECT_EQ(h.boxPixel("PaintBoxHebel2", 107, 184), kRightArm);

    h.repaint();
    EXPECT_NE(h.boxPixel("PaintBoxHebel2", 170, 174), kWhite);
}

} // namespace
