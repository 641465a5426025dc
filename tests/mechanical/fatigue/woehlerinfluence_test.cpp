// SPDX-License-Identifier: GPL-3.0-or-later
// Influences on the fatigue strength: the tree of factors, and the three
// Wöhler-diagram windows whose curves are traced row by row to their end, one
// curve running at a time, wiped or overlaid as the window does it.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauer2.h"
#include "mechanical/fatigue/TFormDauer3.h"
#include "mechanical/fatigue/TFormDauer4.h"
#include "mechanical/fatigue/TFormDauerEinfluss.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using mechanical::WoehlerPoint;

// Colours are packed as 0xRRGGBB, the form in which the pixel reads and counts below are compared.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x008000;
// The light grey of the diagram's grid lines.
constexpr std::uint32_t kGrid = 0xC0C0C0;

// Opens a window from the lesson menu. Failures are recorded with EXPECT, so a test goes on and
// fails later at the first check that needs the window.
void open(Harness& h, const char* item, const char* className)
{
    // The overview step is taken only while the start window is on top. A second call after a
    // window was closed with esc goes straight to the menu.
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Dauerschwingversuch", item}));
    // Confirms the class before callers cast the top window with h.form<T>.
    EXPECT_EQ(h.top().ClassName(), className);
}

TEST(WoehlerInfluence, TreeOfFactors)
{
    // Each test builds its own harness, so no window, timer or drawing carries over from another
    // test.
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss auf die Dauerfestigkeit", "TFormDauerEinfluss");
    auto& f = h.form<mechanical::TFormDauerEinfluss>();
    // Rectangles are left, top, right, bottom.
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{30, 20, 780, 530}));
    EXPECT_EQ(f.PanelWerk.BoundsRect(), (lk::Rect{50, 80, 230, 120}));
    EXPECT_EQ(f.PanelWerk.Caption(), "Werkstoff");
    EXPECT_EQ(f.PanelSpFr.BoundsRect(), (lk::Rect{350, 385, 730, 415}));
    EXPECT_EQ(f.PanelSpFr.Caption(), "Spannungen und Frequenz");
    EXPECT_EQ(f.PanelMedi.GetFont().Height, 20);
    EXPECT_EQ(f.PanelUmge.GetFont().Height, 24);
    // A line from a group to its factors, in the box's coordinates: between
    // the group panel's right end (x 200) and the branch (x 300).
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 250, 210), 0x000000u);
    // x 300 in the box is the vertical branch that the factor lines leave from.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 60), 0x000000u);
    // Between two group rows the box stays white, so the connecting lines are drawn only at their
    // rows.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 250, 150), 0xFFFFFFu);
}

// Every curve: its ticks, where it ends, and a pixel of its trace.
TEST(WoehlerInfluence, CurvesRunToTheirEnds)
{
    // One curve item. The timer drives its trace, and ticks is how long that timer runs before it
    // disables itself.
    struct Case {
        const char* window;
        const char* item;
        const char* className;
        const char* timer;
        int ticks;
        WoehlerPoint end;
        std::uint32_t colour;
        lk::Point onTrace;
    };
    // The tick counts pin where each trace stops. For example, the curve under TimerDruck runs 131
    // ticks and the one under TimerFrei runs 129.
    const Case cases[] = {
        {"Einfluss des Kristallgitters", "Kubisch-&raumzentriertes Gitter", "TFormDauer2", "TimerKRZ", 128, {745, 348}, kRed, {600, 348}},
        {"Einfluss des Kristallgitters", "Kubisch-&flächenzentriertes Gitter", "TFormDauer2", "TimerKFZ", 87, {750, 375}, kRed, {260, 215}},
        {"Einfluss des Umgebungsmediums", "&Ausgangszustand", "TFormDauer3", "TimerKRZ", 128, {745, 348}, kBlue, {600, 348}},
        {"Einfluss des Umgebungsmediums", "K&orrosion", "TFormDauer3", "TimerKFZ", 100, {605, 440}, kRed, {560, 422}},
        {"Einfluss von Spannungen", "&Keine Eigenspannungen", "TFormDauer4", "TimerFrei", 129, {745, 348}, kBlue, {600, 348}},
        {"Einfluss von Spannungen", "&Zugeigenspannungen", "TFormDauer4", "TimerZug", 126, {745, 400}, kRed, {600, 400}},
        {"Einfluss von Spannungen", "&Druckeigenspannungen", "TFormDauer4", "TimerDruck", 131, {745, 292}, kGreen, {600, 292}},
    };
    // Each case uses a fresh harness, so a trace left by an earlier case cannot satisfy or spoil
    // the pixel checks.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.className) + " " + k.item);
        Harness h(mechanical::CreateWindows, 800, 600);
        open(h, k.window, k.className);
        EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{13, 20, 783, 520}));
        ASSERT_TRUE(h.choose(k.item));
        // tickUntilStopped returns the number of ticks taken. An exact count catches a curve that
        // stops early or runs past its end.
        EXPECT_EQ(h.tickUntilStopped(k.timer), k.ticks);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", k.onTrace.x, k.onTrace.y), k.colour);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 62, 100), k.colour); // the start at the tensile strength
        // Redrawing wipes the run.
        ASSERT_TRUE(h.choose("&Neu Zeichnen"));
        // No pixel of the curve's colour is left inside the plot. That includes range texts of the
        // same colour drawn during the run.
        EXPECT_EQ(h.grabBox("PaintBoxHaupt", {51, 51, 749, 449}).count(k.colour), 0);
        // The grid is drawn again by the redraw.
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 80, 300), kGrid); // the grid line for 2 x 10^2
    }
}

// The three curves of residual stress, one after another, stand in one
// diagram with their fatigue-limit lines at 350, 400 and 293; starting one
// curve stops another where it stands.
TEST(WoehlerInfluence, ResidualStressCurvesOverlay)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss von Spannungen", "TFormDauer4");
    auto& f = h.form<mechanical::TFormDauer4>();
    ASSERT_TRUE(h.choose("&Keine Eigenspannungen"));
    // Thirty ticks leave the stress-free curve partway along.
    h.tick("TimerFrei", 30);
    // Copied by value, so the check below compares against where the curve stood at the switch.
    const WoehlerPoint stopped = f.Step.Frei;
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    // Starting a second curve disables the first curve's timer.
    EXPECT_FALSE(f.TimerFrei.Enabled());
    EXPECT_TRUE(f.TimerZug.Enabled());
    // The stopped curve keeps its position; it is neither reset nor finished.
    EXPECT_EQ(f.Step.Frei.X, stopped.X);
    // A new curve begins at X 60.
    EXPECT_EQ(f.Step.Zug.X, 60);

    // Choosing a curve again starts it over and stops whichever curve is running.
    ASSERT_TRUE(h.choose("&Keine Eigenspannungen")); // restarts from the left
    EXPECT_FALSE(f.TimerZug.Enabled());
    h.tickUntilStopped("TimerFrei");
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    h.tickUntilStopped("TimerZug");
    ASSERT_TRUE(h.choose("&Druckeigenspannungen"));
    h.tickUntilStopped("TimerDruck");
    // At x 200 the three fatigue-limit lines are checked, and at x 600 the three traces. All three
    // colours still showing means no curve wiped another in this window.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 350), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 400), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 200, 293), kGreen);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 400), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 292), kGreen);

    // Closing during a run stops it.
    ASSERT_TRUE(h.choose("&Zugeigenspannungen"));
    // Closes the window while the tensile curve is still running.
    h.esc();
    EXPECT_FALSE(f.TimerZug.Enabled());
}

// In the lattice window a curve item wipes the other curve first; in the
// corrosion window both curves stay.
TEST(WoehlerInfluence, LatticeCurvesWipeCorrosionCurvesStay)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h, "Einfluss des Kristallgitters", "TFormDauer2");
    ASSERT_TRUE(h.choose("Kubisch-&raumzentriertes Gitter"));
    h.tickUntilStopped("TimerKRZ");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kRed);
    ASSERT_TRUE(h.choose("Kubisch-&flächenzentriertes Gitter"));
    // Red is gone right after the choice, before any tick. The face-centred trace is also red, so
    // this shows the wipe happens at the choice itself.
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {51, 51, 749, 449}).count(kRed), 0);
    // Closes the lattice window, so the next open goes through the menu again.
    h.esc();

    open(h, "Einfluss des Umgebungsmediums", "TFormDauer3");
    ASSERT_TRUE(h.choose("&Ausgangszustand"));
    h.tickUntilStopped("TimerKRZ");
    ASSERT_TRUE(h.choose("K&orrosion"));
    h.tickUntilStopped("TimerKFZ");
    // Both traces remain after the second run.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 600, 348), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 560, 422), kRed);
}

// The range texts and guide lines of every curve, at the places the lesson
// gives them, written while the trace passes their rows and not before. A
// text is looked for as ink of its colour in its box (its width in the
// 18-pixel font, 19 rows); a guide line at three points along it, away from
// the trace.
TEST(WoehlerInfluence, RangeTextsAndGuideLines)
{
    // The colour of the title texts in the lattice window.
    constexpr std::uint32_t kPurple = 0x800080;
    // A text expected at top-left corner (x, y) in the given colour.
    struct Text {
        int x, y;
        const char* text;
        std::uint32_t colour;
    };
    // A guide line from a to b. It is sampled at its quarter points.
    struct Guide {
        lk::Point a, b;
        std::uint32_t colour;
    };
    struct Case {
        const char* window;
        const char* className;
        const char* item;
        const char* timer;
        std::vector<Text> texts;
        std::vector<Guide> guides;
    };
    // R/m and R/D: "R" with the subscript "m" (tensile strength) or "D" (fatigue limit).
    auto rm = [](std::uint32_t c) { return std::vector<Text>{{12, 90, "R", c}, {25, 95, "m", c}}; };
    // The subscript sits 13 pixels right of the R and 5 pixels lower. The fatigue limit's row
    // differs by curve: 350, 340, 390 or 280.
    auto rd = [](int y, std::uint32_t c) { return std::vector<Text>{{12, y, "R", c}, {25, y + 5, "D", c}}; };
    // Concatenates the text lists of one case in order.
    auto join = [](std::initializer_list<std::vector<Text>> parts) {
        std::vector<Text> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The corrosion curve has no fatigue-limit label and no guide lines.
    const Case cases[] = {
        {"Einfluss des Kristallgitters", "TFormDauer2", "Kubisch-&raumzentriertes Gitter", "TimerKRZ",
         join({{{280, 55, "Wöhlerkurve:", kPurple},
                {400, 55, "Kubisch-raumzentrierter Stahl", kPurple},
                {400, 75, "Heterogene Nichteisenmetalllegierugen", kPurple},
                {30, 400, "Kurzzeitfestigkeits-", kBlue},
                {30, 420, "bereich", kBlue},
                {220, 400, "Zeitfestigkeitsbereich", kBlue},
                {500, 395, "Wechselfestigkeitsbereich", kBlue},
                {500, 420, "(Dauerfestigkeitsbereich)", kBlue}},
               rm(kBlue), rd(350, kBlue)}),
         {{{150, 100}, {150, 400}, kBlue}, {{450, 100}, {450, 400}, kBlue}, {{50, 350}, {550, 350}, kBlue}}},
        {"Einfluss des Kristallgitters", "TFormDauer2", "Kubisch-&flächenzentriertes Gitter", "TimerKFZ",
         join({{{280, 55, "Wöhlerkurve:", kPurple},
                {400, 55, "Austenitischer Stahl", kPurple},
                {400, 75, "Aluminiumlegierugen", kPurple},
                {30, 400, "Kurzzeit-", kBlue},
                {30, 420, "festigkeitsbereich", kBlue},
                {250, 400, "Zeitfestigkeitsbereich", kBlue},
                {540, 400, "Wechselfestigkeitsbereich", kBlue},
                {540, 425, "(Dauerfestigkeitsbereich)", kBlue}},
               rm(kBlue), rd(350, kBlue)}),
         {{{150, 100}, {150, 400}, kBlue}, {{550, 100}, {550, 400}, kBlue},
          {{50, 360}, {550, 360}, kBlue}, {{50, 370}, {650, 370}, kBlue}}},
        {"Einfluss des Umgebungsmediums", "TFormDauer3", "&Ausgangszustand", "TimerKRZ",
         join({{{70, 55, "Ausgangszustand", kBlue},
                {30, 400, "Kurzzeit-", kBlue},
                {30, 420, "festigkeitsbereich", kBlue},
                {220, 370, "Zeitfestigkeitsbereich", kBlue},
                {520, 355, "Wechselfestigkeitsbereich", kBlue},
                {520, 377, "(Dauerfestigkeitsbereich)", kBlue}},
               rm(kBlue), rd(350, kBlue)}),
         {{{150, 100}, {150, 400}, kBlue}, {{450, 100}, {450, 370}, kBlue}, {{50, 350}, {550, 350}, kBlue}}},
        {"Einfluss des Umgebungsmediums", "TFormDauer3", "K&orrosion", "TimerKFZ",
         join({{{280, 55, "Korrosion (Schwingungsrisskorrosion)", kRed}, {340, 420, "Korrosionszeitfestigkeit", kRed}},
               rm(kRed)}),
         {}},
        {"Einfluss von Spannungen", "TFormDauer4", "&Keine Eigenspannungen", "TimerFrei",
         join({{{520, 355, "Eigenspannungsfrei", kBlue}}, rm(kBlue), rd(340, kBlue)}),
         {{{60, 350}, {370, 350}, kBlue}}},
        {"Einfluss von Spannungen", "TFormDauer4", "&Zugeigenspannungen", "TimerZug",
         join({{{520, 410, "Zugeigenspannungen", kRed}}, rm(kRed), rd(390, kRed)}),
         {{{60, 400}, {470, 400}, kRed}}},
        {"Einfluss von Spannungen", "TFormDauer4", "&Druckeigenspannungen", "TimerDruck",
         join({{{520, 300, "Druckeigenspannungen", kGreen}}, rm(kGreen), rd(280, kGreen)}),
         {{{60, 293}, {320, 293}, kGreen}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.window) + " " + k.item);
        Harness h(mechanical::CreateWindows, 800, 600);
        open(h, k.window, k.className);
        // The box's canvas is used only to measure text widths.
        lk::Canvas& c = h.box("PaintBoxHaupt").Canvas;
        ASSERT_TRUE(h.choose(k.item));
        // Taken right after the choice and before any tick. A text already present here would fail
        // the "not before" check.
        const lk::test::Pixels before = h.grabBox("PaintBoxHaupt");
        h.tickUntilStopped(k.timer);
        const lk::test::Pixels after = h.grabBox("PaintBoxHaupt");
        // Saved so the font can be restored after measuring at height 18.
        const lk::Font font = c.Font;
        c.Font.Height = 18;
        for (const Text& t : k.texts) {
            SCOPED_TRACE(t.text);
            // Width comes from the 18-pixel font. The height is 19 rows, so a text at y 55 spans
            // rows 55 to 73.
            const lk::Rect box{t.x, t.y, t.x + c.TextWidth(t.text), t.y + 19};
            int inkBefore = 0, inkAfter = 0;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    inkBefore += before.at(x, y) == t.colour;
                    inkAfter += after.at(x, y) == t.colour;
                }
            EXPECT_EQ(inkBefore, 0);
            // More than 12 pixels are needed, so that a few pixels of a crossing line cannot pass
            // for the text.
            EXPECT_GT(inkAfter, 12);
        }
        // Puts the canvas font back as the form left it.
        c.Font = font;
        for (const Guide& g : k.guides)
            for (int i : {1, 2, 3}) {
                // The points are at a quarter, a half and three quarters of the way along. For
                // (150, 100)-(150, 400), integer division gives y values of 175, 250 and 325 at x
                // 150.
                const int x = g.a.x + (g.b.x - g.a.x) * i / 4, y = g.a.y + (g.b.y - g.a.y) * i / 4;
                // The point must not already have the guide's colour before the run, so the line
                // is shown to be drawn during it.
                EXPECT_NE(before.at(x, y), g.colour) << x << "," << y;
                EXPECT_EQ(after.at(x, y), g.colour) << x << "," << y;
            }
    }
}

} // namespace
