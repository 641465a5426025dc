// SPDX-License-Identifier: GPL-3.0-or-later
// The isothermal austenitising diagram of a 0.45 % C steel: its scales, the
// static drawing, the three chained isotherms with their tick counts, the
// micrographs one tick after the dots, and the menu states across a repaint
// and a close in the middle of a run.
#include "harness/harness.h"

#include "phases/program.h"
#include "phases/transformation/TFormZTAiso045.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lk::test::Harness;
using lk::test::differences;
using phases::TFormZTAiso045;

TFormZTAiso045& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"Zeitabhängige Zustandsänderungen", "Isothermes ZTA-Schaubild (C=0.45%)"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZTAiso045");
    return h.form<TFormZTAiso045>();
}

struct MenuState {
    bool text, start, clear;
    bool operator==(const MenuState&) const = default;
};
MenuState menu(const TFormZTAiso045& f)
{
    return {f.Textjanein1.Enabled(), f.Aufheizungskurven.Enabled(), f.Neu.Enabled()};
}
std::ostream& operator<<(std::ostream& os, const MenuState& m)
{
    return os << "text " << m.text << " start " << m.start << " clear " << m.clear;
}

TEST(ZtaIso045Scales, TemperatureCarbonAndParabolas)
{
    EXPECT_EQ(phases::ZtaIsoY(200), 394);
    EXPECT_EQ(phases::ZtaIsoY(1200), 24); // 5 x 74 pixels above 200 °C
    EXPECT_EQ(phases::ZtaIsoY(780), 179);   // A(3) of the steel
    EXPECT_EQ(phases::ZtaIsoY(722.4), 201); // A(1)
    EXPECT_EQ(phases::ZtaIsoCarbonX(0.45), 103);
    EXPECT_EQ(phases::ZtaIsoCarbonX(2.06), 328);
    // Start of austenite formation at its first and last column and its vertex.
    EXPECT_EQ(phases::ZtaIsoParabolaY(202, 0.00042f, 690, 430), 174);
    EXPECT_EQ(phases::ZtaIsoParabolaY(202, 0.00042f, 690, 690), 202);
    EXPECT_EQ(phases::ZtaIsoParabolaY(175, 0.0018f, 715, 455), 53);
}

TEST(ZtaIso045Window, LayoutAndStaticDrawing)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZTAiso045& f = open(h);
    EXPECT_EQ(f.Caption(),
              "Isothermes Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % "
              "(schematisch) ");
    std::vector<std::string> items;
    for (auto* m : f.MenuItems())
        items.push_back(m->Caption());
    EXPECT_EQ(items, (std::vector<std::string>{"&Ende", "ESC", "Te&xt ja/nein", "&Start: Isotherme", "&Löschen Neu"}));
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{26, 40, 776, 534}));
    EXPECT_EQ(f.PaintBoxLog.BoundsRect(), (lk::Rect{426, 60, 784, 219}));
    EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{0, 0, 330, 320}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 17);
    EXPECT_EQ(f.MemoErlaeuterung.Lines()[0], " Beim isothermen Zeit-Temperatur-Austenitisierungs-");
    bool names045 = false;
    for (const auto& l : f.MemoErlaeuterung.Lines()) {
        EXPECT_EQ(l.rfind(' ', 0), 0u) << l;
        names045 = names045 || l.find("0,45 %") != std::string::npos;
    }
    EXPECT_TRUE(names045);
    EXPECT_EQ(menu(f), (MenuState{true, true, true}));
    for (const char* t : {"Timer800", "Timer850", "Timer900"})
        EXPECT_FALSE(h.timer(t).Enabled()) << t;

    auto px = [&h](int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); };
    EXPECT_EQ(px(600, 300), 0xFFD700u) << "gold time frame";
    EXPECT_EQ(px(400, 300), 0x010000u) << "its left edge";
    EXPECT_EQ(px(250, 60), 0xFFD700u) << "gold iron-carbon frame";
    EXPECT_EQ(px(200, 260), 0x800080u) << "the steel's box";
    EXPECT_EQ(px(690, 202), 0x0A0000u) << "start of austenite formation, at its vertex";
}

// The three isotherms run one after another: 97, 90 and 87 ticks.
TEST(ZtaIso045Run, IsothermsChainAndMicrographsFollowTheDots)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZTAiso045& f = open(h);
    ASSERT_TRUE(h.choose("&Start: Isotherme"));
    EXPECT_EQ(menu(f), (MenuState{false, false, false}));
    EXPECT_TRUE(h.timer("Timer800").Enabled());

    // The micrograph slots (PaintBoxHaupt) and the column of their dot: the
    // dot appears when the line reaches the column, the picture one tick later.
    struct Event {
        int column;
        lk::Rect slot;
        bool dot;
    };
    const Event events[] = {
        {0, {395, 220, 495, 320}, false},
        {21, {508, 220, 608, 320}, true},
        {102, {620, 220, 720, 320}, true},
        {231, {570, 5, 670, 105}, true},
    };
    int ticks = 0, frame = 0;
    for (const Event& e : events) {
        SCOPED_TRACE("column " + std::to_string(e.column));
        while (f.Step.CurveX < e.column)
            ticks += h.tick("Timer800");
        // Blue where austenite begins to form and the ferrite is gone, white
        // where the carbides are dissolved; its box lies left of the column.
        if (e.dot && e.column != 102) {
            EXPECT_EQ(h.boxPixel("PaintBoxLog", e.column, 152), 0x0000FFu) << "dot";
        }
        if (e.column == 102) {
            EXPECT_EQ(h.boxPixel("PaintBoxLog", e.column - 6, 152), 0xFFFFFFu) << "dot";
        }
        EXPECT_EQ(f.Step.FrameIndex, frame);
        const auto before = h.grabBox("PaintBoxHaupt", e.slot);
        ticks += h.tick("Timer800");
        EXPECT_EQ(f.Step.FrameIndex, ++frame);
        EXPECT_GT(differences(before, h.grabBox("PaintBoxHaupt", e.slot)), 3000);
    }
    ticks += h.tickUntilStopped("Timer800", 200);
    EXPECT_EQ(ticks, 97);
    EXPECT_EQ(f.Step.CurveX, 0);
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 150, 152), 0xFF0000u) << "the 800 °C line";
    EXPECT_TRUE(h.timer("Timer850").Enabled());

    EXPECT_EQ(h.tickUntilStopped("Timer850", 200), 90);
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 150, 134), 0xFF0000u) << "the 850 °C line";
    EXPECT_EQ(menu(f), (MenuState{false, false, false}));
    EXPECT_TRUE(h.timer("Timer900").Enabled());
    EXPECT_EQ(h.tickUntilStopped("Timer900", 200), 87);
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 150, 115), 0xFF0000u) << "the 900 °C line";
    EXPECT_EQ(h.boxPixel("PaintBoxLog", 45, 113), 0x0000FFu) << "its dot, above the line grown through it";
    EXPECT_EQ(f.Step.FrameIndex, 4);

    // Finished: a new start needs a new page.
    EXPECT_EQ(menu(f), (MenuState{true, false, true}));
    const auto finished = h.grabBox("PaintBoxHaupt");
    EXPECT_FALSE(h.item("&Start: Isotherme")->Enabled());
    ASSERT_TRUE(h.choose("&Löschen Neu"));
    EXPECT_EQ(menu(f), (MenuState{true, true, true}));
    EXPECT_GT(differences(finished, h.grabBox("PaintBoxHaupt")), 10000);
}

TEST(ZtaIso045Run, RepaintAndCloseInTheMiddleOfARun)
{
    Harness h(phases::CreateWindows, 800, 600);
    TFormZTAiso045& f = open(h);
    const auto still = h.grabBox("PaintBoxHaupt");

    // A repaint stops the run and wipes it; only the start is offered again.
    ASSERT_TRUE(h.choose("&Start: Isotherme"));
    h.tick("Timer800", 40);
    h.repaint();
    EXPECT_FALSE(h.timer("Timer800").Enabled());
    EXPECT_EQ(menu(f), (MenuState{false, true, false}));
    EXPECT_EQ(differences(still, h.grabBox("PaintBoxHaupt")), 0);

    // Closed during the 850 °C isotherm: reopened, "&Löschen Neu" stays off
    // until a run has ended.
    ASSERT_TRUE(h.choose("&Start: Isotherme"));
    h.tickUntilStopped("Timer800", 200);
    h.tick("Timer850", 10);
    h.esc();
    for (const lk::Timer* t : {&f.Timer800, &f.Timer850, &f.Timer900})
        EXPECT_FALSE(t->Enabled());
    open(h);
    EXPECT_EQ(menu(f), (MenuState{true, true, false}));
    EXPECT_FALSE(h.item("&Löschen Neu")->Enabled());
    ASSERT_TRUE(h.choose("Te&xt ja/nein"));
    EXPECT_FALSE(f.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose("&Start: Isotherme"));
    h.tickUntilStopped("Timer800", 200);
    h.tickUntilStopped("Timer850", 200);
    h.tickUntilStopped("Timer900", 200);
    EXPECT_EQ(menu(f), (MenuState{true, false, true}));
}

} // namespace
