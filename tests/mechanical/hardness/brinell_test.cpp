// SPDX-License-Identifier: GPL-3.0-or-later
// The Brinell lesson: the indenter's descent, dwell and ascent with the
// interval changes inside the ticks, the plan view at the turning point, the
// finished drawing with the formula, repaints and closing during a run.
#include "harness/harness.h"
#include "mechanical/hardness/TFormBrinell.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormBrinell;

const TFormBrinell::Steps& steps() { return lk::Application::Current()->Get<TFormBrinell>().Step; }

constexpr std::uint32_t kField = 0xFFFF7F;
constexpr std::uint32_t kIndenter = 0xDE0000;
constexpr std::uint32_t kSpecimen = 0xC0C0C0;
constexpr std::uint32_t kOuter = 0x38FFFE;
constexpr std::uint32_t kBlack = 0x000000;

TFormBrinell& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Härteprüfung", "Härtemessung nach Brinell"}));
    EXPECT_EQ(h.top().ClassName(), "TFormBrinell");
    return h.form<TFormBrinell>();
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// How many pixels of the box's rectangle (x1, y1)-(x2, y2) show the colour.
int count(Harness& h, int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    return h.grabBox("PaintBoxHaupt", {x1, y1, x2, y2}).count(colour);
}

bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

// The scene at rest: indenter with its ball at 200, nothing below it but the
// field down to the specimen, no plan view and no formula.
void expectRestScene(Harness& h)
{
    EXPECT_EQ(px(h, 212, 150), kIndenter);         // ball
    EXPECT_EQ(px(h, 212, 110), kIndenter);         // force arrowhead, filled like the indenter
    EXPECT_EQ(px(h, 212, 240), kField);            // below the ball
    EXPECT_EQ(px(h, 200, 285), kSpecimen);         // specimen, no impression
    EXPECT_EQ(px(h, 272, 365), kField);            // no plan view
    EXPECT_EQ(count(h, 320, 195, 510, 200, kBlack), 0); // no formula
}

TEST(Brinell, WindowAndLayout)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormBrinell& f = open(h);
    EXPECT_EQ(f.Caption(), "Härtemessung nach Brinell (DIN EN 6506-1)");
    EXPECT_EQ(f.Left(), 2);
    EXPECT_EQ(f.Top(), 10);
    EXPECT_EQ(f.Width(), 796);
    EXPECT_EQ(f.Height(), 580);
    for (const lk::PaintBox* box : {&f.PaintBoxHaupt, &f.PaintBoxDown})
        EXPECT_EQ(box->BoundsRect(), (lk::Rect{226, 10, 226 + 570, 10 + 480})) << box->Name();
    EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(),
              (lk::Rect{0, 0, 225, 580 - f.StatusBarHilfe.Height() - 25}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 27);
    EXPECT_EQ(px(h, 5, 5), kOuter);
    EXPECT_EQ(px(h, 45, 250), kField);
    expectRestScene(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Berechnungsgrundlagen"));
}

// The whole run tick by tick: 71 fast steps down, the interval turns to 1.5 s
// inside the tick that reaches 271, nine slow steps, the turn back at 280
// (fast again, ascending, already one raised frame drawn) and 79 steps up.
TEST(Brinell, RunWithDwellAndTurn)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormBrinell& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Berechnungsgrundlagen"));
    EXPECT_TRUE(f.TimerDown.Enabled());
    EXPECT_EQ(f.TimerDown.Interval(), 10);

    struct Stage {
        int ticks; // delivered before the check
        int y;
        bool ascending;
        int interval;
    };
    const Stage stages[] = {
        {70, 270, false, 10},  // last fast step down
        {1, 271, false, 1500}, // the ball is in: hold
        {8, 279, false, 1500},
        {1, 279, true, 10},    // turned at 280, first raised frame drawn
        {78, 201, true, 10},
    };
    for (const Stage& s : stages) {
        ASSERT_EQ(h.tick("TimerDown", s.ticks), s.ticks);
        EXPECT_EQ(steps().IndenterY, s.y);
        EXPECT_EQ(steps().Ascending, s.ascending) << s.y;
        EXPECT_EQ(f.TimerDown.Interval(), s.interval) << s.y;
        EXPECT_TRUE(f.TimerDown.Enabled());
    }
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 1); // 159 ticks in all
    EXPECT_EQ(steps().IndenterY, 200);
    EXPECT_TRUE(steps().Ascending);

    // Finished: clean indenter at rest, the impression's cap in the specimen,
    // the plan view with the dimension d, and the formula; start stays disabled.
    EXPECT_EQ(px(h, 212, 150), kIndenter);
    EXPECT_EQ(px(h, 200, 240), kField);
    EXPECT_EQ(px(h, 200, 276), kField);     // impression in the side view
    EXPECT_EQ(px(h, 200, 290), kSpecimen);  // below it, the specimen
    EXPECT_EQ(px(h, 100, 400), kSpecimen);  // specimen from above
    EXPECT_EQ(px(h, 272, 365), kBlack);     // arrowhead of d
    EXPECT_EQ(px(h, 272, 428), kBlack);
    EXPECT_GT(count(h, 250, 380, 380, 400, kBlack), 30); // "Durchmesser d"
    EXPECT_GE(count(h, 330, 194, 500, 200, kBlack), 170); // second fraction bar
    EXPECT_GE(count(h, 460, 202, 540, 208, kBlack), 80);  // root sign over D² - d²
    EXPECT_GT(count(h, 330, 75, 470, 95, kBlack), 30);    // "Brinellhärte  HB"
    EXPECT_FALSE(enabled(h, "&Start"));
    EXPECT_FALSE(enabled(h, "&Berechnungsgrundlagen"));

    // "&Neu Zeichnen" brings the scene back to rest and allows a new run.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    expectRestScene(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Berechnungsgrundlagen"));
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 159);
}

// Descending frames pile up: the holder's top edges leave a black load rod
// above the indenter, which a repaint wipes while the run goes on from where it is.
TEST(Brinell, RepaintDuringRun)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormBrinell& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerDown", 75); // in the dwell, ball bottom at 275
    EXPECT_EQ(px(h, 212, 150), kBlack); // load rod
    EXPECT_EQ(px(h, 212, 250), kIndenter);

    h.repaint();
    EXPECT_EQ(steps().IndenterY, 275);
    EXPECT_TRUE(f.TimerDown.Enabled());
    EXPECT_EQ(f.TimerDown.Interval(), 1500);
    EXPECT_EQ(px(h, 212, 150), kField);     // rod gone
    EXPECT_EQ(px(h, 212, 250), kIndenter);  // static scene drawn at the current position
    EXPECT_EQ(px(h, 212, 110), kIndenter);  // force arrowhead in its fixed place

    // Past the turn the plan view is there; a repaint loses it, the run goes on.
    h.tick("TimerDown", 10);
    EXPECT_TRUE(steps().Ascending);
    EXPECT_EQ(px(h, 272, 365), kBlack);
    h.repaint();
    EXPECT_EQ(px(h, 272, 365), kField);
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 74); // 159 in all
    EXPECT_EQ(px(h, 272, 365), kField); // the plan view is drawn only at the turn
    EXPECT_GE(count(h, 330, 194, 500, 200, kBlack), 170); // the formula still comes
}

TEST(Brinell, CloseDuringDwellAndReopen)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormBrinell& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerDown", 74);
    ASSERT_EQ(f.TimerDown.Interval(), 1500);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormUeber");
    EXPECT_FALSE(f.TimerDown.Enabled());
    EXPECT_EQ(steps().IndenterY, 200);
    EXPECT_FALSE(steps().Ascending);

    open(h);
    expectRestScene(h);
    EXPECT_TRUE(enabled(h, "&Start"));
    EXPECT_TRUE(enabled(h, "&Berechnungsgrundlagen"));
    // The interval left at 1.5 s is set back by the next start.
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(f.TimerDown.Interval(), 10);
    EXPECT_EQ(h.tickUntilStopped("TimerDown"), 159);
}

// The formula can be shown on the scene at rest; it is not kept on a repaint.
TEST(Brinell, FormulaBeforeStart)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h);
    ASSERT_TRUE(h.choose("&Berechnungsgrundlagen"));
    EXPECT_GE(count(h, 330, 194, 500, 200, kBlack), 170);
    EXPECT_GE(count(h, 330, 134, 490, 140, kBlack), 160); // first fraction bar
    EXPECT_EQ(steps().IndenterY, 200);
    EXPECT_TRUE(enabled(h, "&Start"));
    h.repaint();
    expectRestScene(h);
}

} // namespace
