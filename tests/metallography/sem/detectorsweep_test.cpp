// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the SE and BSE detector lessons, one sweeping beam
// with two scenes and two electron tables.
#include "harness/harness.h"

#include "metallography/program.h"
#include "metallography/sem/TFormREMBSE.h"
#include "metallography/sem/TFormREMSE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::DetectorSweepWindow;
using metallography::TFormREMBSE;
using metallography::TFormREMSE;

constexpr std::uint32_t kYellow = 0xFFFF00, kSilver = 0xC0C0C0, kRed = 0xFF0000, kGrey = 0x808080,
                        kInterior = 0x5504FA, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;

template <typename T>
T& open(Harness& h)
{
    if (h.top().ClassName() != "TFormMetallo") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    const char* item = std::is_same_v<T, TFormREMSE> ? "Schema eines SE-Detektor" : "Schema eines BSE-Detektor";
    EXPECT_TRUE(h.choose({"&Rasterelektronenmikroskop", item}));
    return h.form<T>();
}

std::vector<std::string> menu(const lk::Form& f)
{
    std::vector<std::string> m;
    for (auto* i : f.MenuItems())
        m.push_back(i->Name() + " " + i->Caption() + (i->Visible() ? "" : " (hidden)"));
    return m;
}

// The whole paint box.
lk::test::Pixels scene(Harness& h) { return h.grabBox("PaintBoxHaupt"); }

// ---------------------------------------------------------------- windows

TEST(DetectorSweepWindows, FrameMenusAndScenes)
{
    struct Spot {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    for (const auto& [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(metallography::CreateWindows, w, hgt);
        {
            TFormREMSE& f = open<TFormREMSE>(h);
            EXPECT_EQ(f.Caption(), "Sekundärelektronendetektor (schematisch)");
            EXPECT_EQ(f.WindowColor(), lk::hex(kYellow));
            EXPECT_EQ(menu(f), (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)",
                                                         "Lichtquelleanschalten1 &Primärelektronenstrahl",
                                                         "Neustarten1 &Neu zeichnen"}));
            EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
            EXPECT_FALSE(f.TimerLicht.Enabled());
            EXPECT_EQ(f.TimerLicht.Interval(), 50);
            // The box fills the client area above the status bar.
            const lk::Rect box = f.PaintBoxHaupt.BoundsRect();
            EXPECT_EQ((std::vector{box.left, box.top, box.right}), (std::vector{0, 0, f.ClientWidth()}));
            EXPECT_GT(box.bottom, f.sy(540));
            EXPECT_EQ(f.Step.FwdX, f.sx(300));
            EXPECT_EQ(f.Step.BackX, f.sx(500));
            constexpr Spot spots[] = {
                {400, 550, kInterior, "specimen interior"}, {400, 50, kSilver, "pole piece"},
                {400, 15, kSilver, "column end"},           {30, 180, kBlue, "detector"},
                {155, 165, kWhite, "collector window"},     {400, 485, kGrey, "fracture surface"},
                {400, 300, kYellow, "window"},
            };
            for (const auto& p : spots)
                EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
            h.esc();
        }
        {
            TFormREMBSE& f = open<TFormREMBSE>(h);
            EXPECT_EQ(f.Caption(), "Rückstreuelektronendetektor (schematisch)");
            EXPECT_EQ(f.WindowColor(), lk::hex(kYellow));
            EXPECT_EQ(menu(f), (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)",
                                                         "Primrelektronenstrahl1 &Primärelektronenstrahl",
                                                         "NeuZeichnen1 &Neu Zeichnen"}));
            constexpr Spot spots[] = {
                {700, 470, kBlue, "mounting material"}, {550, 455, kGrey, "metal"},
                {400, 455, kBlack, "oxide layer"},      {400, 550, kInterior, "specimen interior"},
                {400, 50, kSilver, "pole piece"},       {270, 30, kRed, "ring detector"},
                {530, 30, kRed, "ring detector"},       {400, 300, kYellow, "window"},
            };
            for (const auto& p : spots)
                EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
            h.esc();
        }
    }
}

// ---------------------------------------------------------------- sweep

// The beam end after each tick of one full sweep, computed from the rules:
// right in steps of 5 to 500 (design), back in steps of 5; the tick that
// reaches the right end already takes the first step back.
TEST(DetectorSweep, BeamSweepsRightAndBackThenStartsOver)
{
    struct Case {
        int w, h;
        int outTicks;  // ticks until the beam end reaches (or passes) the right end
        int sweep;     // ticks until it is back at the left end and starts over
        int outEnd;    // where the outward sweep ends, pixels
    };
    // 800 x 600: 300 .. 500 in 40 ticks, back in 39 more (the turning tick is shared).
    // 1024 x 768: 384 .. 644 in 52 ticks (4 pixels beyond 640), back to 380 in 51 more.
    const Case cases[] = {{800, 600, 40, 79, 500}, {1024, 768, 52, 103, 644}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w));
        Harness h(metallography::CreateWindows, k.w, k.h);
        TFormREMSE& f = open<TFormREMSE>(h);
        const auto painted = scene(h);
        ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
        ASSERT_TRUE(f.TimerLicht.Enabled());
        h.tick("TimerLicht");
        EXPECT_EQ(f.Step.FwdX, f.sx(300) + 5);
        h.tick("TimerLicht", k.outTicks - 1);
        EXPECT_EQ(f.Step.FwdX, k.outEnd);
        EXPECT_EQ(f.Step.BackX, f.sx(500) - 5);
        h.tick("TimerLicht", k.sweep - k.outTicks - 1);
        EXPECT_GT(f.Step.BackX, f.sx(300));
        EXPECT_EQ(f.Step.FwdX, k.outEnd);
        h.tick("TimerLicht");
        // Back at the left end: the sweep starts over with every electron home.
        EXPECT_EQ(f.Step.FwdX, f.sx(300));
        EXPECT_EQ(f.Step.BackX, f.sx(500));
        h.tick("TimerLicht");
        EXPECT_EQ(f.Step.FwdX, f.sx(300) + 5);
        EXPECT_TRUE(f.TimerLicht.Enabled()) << "the sweep runs on endlessly";
        EXPECT_FALSE(scene(h) == painted);

        // "&Neu zeichnen" stops it and shows the bare scene.
        ASSERT_TRUE(h.choose("&Neu zeichnen"));
        EXPECT_FALSE(f.TimerLicht.Enabled());
        EXPECT_TRUE(scene(h) == painted);
        EXPECT_EQ(f.Step.FwdX, f.sx(300));
        for (const lk::Point& d : f.Step.Elec)
            EXPECT_EQ(d, (lk::Point{0, 0}));
    }
}

TEST(DetectorSweep, ReturnLineStartsWhereTheOutwardSweepEnded)
{
    // The tick that turns the beam erases the return line at the outward
    // sweep's last position: afterwards only one beam line shows, also on the
    // larger screen where the outward sweep overshoots by 4 pixels.
    for (const auto& [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        Harness h(metallography::CreateWindows, w, hgt);
        TFormREMBSE& f = open<TFormREMBSE>(h);
        const auto painted = scene(h);
        ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
        // Just above where the beam meets the section (y 450); no electron
        // dot is ever drawn at this height.
        const int y = f.sy(440);
        auto beamRuns = [&] {
            const auto now = scene(h);
            int runs = 0;
            bool in = false;
            for (int x = f.sx(250); x < f.sx(700); ++x) {
                const bool changed = now.at(x, y) != painted.at(x, y);
                runs += changed && !in;
                in = changed;
            }
            return runs;
        };
        while (f.Step.FwdX < f.sx(500)) {
            h.tick("TimerLicht");
            ASSERT_EQ(beamRuns(), 1) << "outward, at " << f.Step.FwdX;
        }
        for (int t = 0; t < 10; ++t) {
            h.tick("TimerLicht");
            ASSERT_EQ(beamRuns(), 1) << "back, at " << f.Step.BackX;
        }
    }
    // On a screen exactly 1.1 times the design width both return rules run,
    // so the beam end goes back 10 pixels a tick.
    Harness h(metallography::CreateWindows, 880, 660);
    TFormREMBSE& f = open<TFormREMBSE>(h);
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    h.tick("TimerLicht", 44);
    EXPECT_EQ(f.Step.FwdX, 550);
    EXPECT_EQ(f.Step.BackX, 540);
    h.tick("TimerLicht");
    EXPECT_EQ(f.Step.BackX, 530);
}

// ---------------------------------------------------------------- electrons

TEST(DetectorSweep, SecondaryElectronsFlyAndAreParked)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMSE& f = open<TFormREMSE>(h);
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    // Electron 1 starts in the first tick and flies 15 ticks up and left.
    h.tick("TimerLicht");
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{-10, -20}));
    EXPECT_EQ(f.Step.Elec[1], (lk::Point{0, 0})) << "electron 2 waits for the beam at 330";
    h.tick("TimerLicht", 13);
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{-140, -280}));
    EXPECT_EQ(f.Step.Elec[1], (lk::Point{-90, -180})) << "set free at tick 6";
    h.tick("TimerLicht");
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{-1500, -1500})) << "parked after reaching (-150, -300)";
    // Leftward electrons wait for the return sweep.
    h.tick("TimerLicht", 40 - 15);
    EXPECT_EQ(f.Step.Elec[15], (lk::Point{0, 0}));
    h.tick("TimerLicht");
    EXPECT_EQ(f.Step.Elec[15], (lk::Point{-15, -15})) << "electron 16 leaves as the beam passes 490 going back";

    // "&Primärelektronenstrahl" again restarts the sweep but lets the electrons fly on.
    const auto elec = f.Step.Elec;
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    EXPECT_EQ(f.Step.FwdX, 300);
    EXPECT_EQ(f.Step.BackX, 500);
    EXPECT_EQ(f.Step.Elec, elec);
}

TEST(DetectorSweep, BackscatteredElectronsRiseOutOfViewAndStay)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMBSE& f = open<TFormREMBSE>(h);
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    // Electron 1 (at 310) starts at the beam's second position: it rises 40 a
    // tick, 12 ticks from 460 to -20, and stays there.
    h.tick("TimerLicht", 2);
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{0, -40}));
    h.tick("TimerLicht", 11);
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{0, -480}));
    h.tick("TimerLicht", 5);
    EXPECT_EQ(f.Step.Elec[0], (lk::Point{0, -480}));

    // Over the mounting material only three electrons leave; over the metal
    // one per 10 units of beam travel: count the electrons in flight after
    // the whole outward sweep.
    h.tick("TimerLicht", 40 - 18);
    int rightward = 0;
    for (int j = 0; j < 13; ++j)
        rightward += f.Step.Elec[static_cast<size_t>(j)].y < 0;
    EXPECT_EQ(rightward, 13);
    for (int j = 13; j < 24; ++j)
        EXPECT_EQ(f.Step.Elec[static_cast<size_t>(j)].y, 0) << j + 1;
}

TEST(DetectorSweep, SectionOutlineTakesThePenColourTheTicksLeft)
{
    // The section's rectangles are outlined in whatever pen colour the canvas
    // has: black when first painted, red after the ticks have drawn.
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMBSE& f = open<TFormREMBSE>(h);
    const int x = f.sx(700), y = f.sy(450); // top edge of the mounting material
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, y), kBlack);
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    h.tick("TimerLicht", 3);
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, y), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(700), f.sy(470)), kBlue);
}

TEST(DetectorSweep, ClosingStopsAndResets)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMSE& f = open<TFormREMSE>(h);
    const auto painted = scene(h);
    ASSERT_TRUE(h.choose("&Primärelektronenstrahl"));
    h.tick("TimerLicht", 25);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormMetallo");
    EXPECT_FALSE(f.TimerLicht.Enabled());
    EXPECT_EQ(f.Step.FwdX, 300);
    EXPECT_EQ(f.Step.BackX, 500);
    for (const lk::Point& d : f.Step.Elec)
        EXPECT_EQ(d, (lk::Point{0, 0}));
    ASSERT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Schema eines SE-Detektor"}));
    EXPECT_TRUE(scene(h) == painted);
}

} // namespace
