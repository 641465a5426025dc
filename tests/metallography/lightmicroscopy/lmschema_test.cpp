// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the schematic reflected-light microscope and the beam
// of light that grows from the lamp over the specimen to the eyepiece.
#include "../ink.h"
#include "harness/harness.h"

#include "metallography/lightmicroscopy/TFormLMSchema.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormLMSchema;
using metallography::test::ink;

// Pixel colours the checks compare against: kLight is the beam, kArm the grey of the arms and
// tube, and kBlack the explanation and observer text.
constexpr std::uint32_t kWindow = 0x665AF3, kLight = 0xFFFF80, kArm = 0x5E5E5E, kGlass = 0x808080, kRed = 0xFF0000,
                        kNavy = 0x000080, kYellow = 0xFFFF00, kBlack = 0x000000;

// Goes through the overview menu to the schematic lesson. The choose calls use EXPECT rather than
// ASSERT, so a failed menu step is reported but the caller still gets the form.
TFormLMSchema& open(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Lichtmikroskopie", "Schematische Darstellung eines Lichtmikroskopes"}));
    return h.form<TFormLMSchema>();
}

// Packs the beam end into an array, so one EXPECT_EQ compares both coordinates against a braced
// pair.
std::array<int, 2> beam(const TFormLMSchema& f) { return {f.Step.BeamX, f.Step.BeamY}; }

// Design points on the beam's path, from the lamp to the eyepiece.
struct Spot {
    int x, y;
    const char* what;
};
// Coordinates are design units at 800 x 600. The 800 x 600 test checks them as given, and the
// larger screen maps them through sx and sy.
constexpr Spot kPath[] = {
    {300, 270, "lamp to prism"},  {365, 310, "down to the objective"}, {422, 200, "up the tube"},
    {500, 96, "to the eyepiece"}, {394, 433, "spot on the specimen"},
};

TEST(LMSchema, StaticSchematicAtBothSizes)
{
    struct Piece {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    constexpr Piece pieces[] = {
        {250, 470, kRed, "stage"},           {400, 470, kGlass, "specimen"},     {100, 550, kNavy, "floor"},
        {450, 250, kArm, "tube"},            {550, 100, kArm, "eyepiece arm"},    {280, 295, kArm, "illuminator arm"},
        {400, 350, kGlass, "objective"},     {590, 100, kGlass, "eyepiece lens"}, {350, 290, kGlass, "first prism"},
        {440, 120, kGlass, "second prism"},  {228, 270, kYellow, "lamp"},         {700, 300, kWindow, "window colour"},
    };
    // Each size gets its own Harness, and every piece is looked up through f.sx and f.sy, so the
    // same design points must land on the same parts at both scales.
    for (auto [w, hgt] : {std::array{800, 600}, std::array{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        Harness h(metallography::CreateWindows, w, hgt);
        TFormLMSchema& f = open(h);
        ASSERT_EQ(&h.top(), &f);
        EXPECT_EQ(f.Caption(), "Strahlengang in einem Auflichtmikroskop (schematisch)");
        EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC (hidden)", "&Start Lichtquelle", "&Neu Zeichnen"}));
        EXPECT_TRUE(f.PaintBoxHaupt.AlignClient());
        EXPECT_FALSE(f.TimerLicht.Enabled());
        EXPECT_EQ(f.TimerLicht.Interval(), 50);

        for (const Piece& p : pieces)
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
        // The explanation in black in the upper left, the labels in white on the prisms.
        const lk::test::Pixels box = h.grabBox("PaintBoxHaupt");
        // The explanation is located as the bounding box of black ink in the upper left. The
        // margins allow for how the font is drawn.
        const lk::Rect text = ink(box, kBlack, {0, 0, f.sx(290), f.sy(145)});
        EXPECT_NEAR(text.left, f.sx(10), 3);
        EXPECT_NEAR(text.top, f.sy(20), 5);
        // Only checks that some white is present where the prism label sits, not its exact glyphs.
        EXPECT_FALSE(ink(box, 0xFFFFFF, {f.sx(240), f.sy(228), f.sx(300), f.sy(250)}).empty()) << "Prisma";
        // No light before the start.
        EXPECT_EQ(box.count(kLight), 0);
    }
}

TEST(LMSchema, BeamRunsFromLampToEyepieceIn157TicksAt800x600)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormLMSchema& f = open(h);
    ASSERT_TRUE(h.choose("&Start Lichtquelle"));
    EXPECT_FALSE(f.Lichtquelleanschalten1.Enabled());
    EXPECT_TRUE(f.TimerLicht.Enabled());
    EXPECT_EQ(beam(f), (std::array{230, 270}));

    // Where each stage hands over to the next: ticks done, beam end after them.
    struct Stage {
        int ticks;
        std::array<int, 2> end;
        const char* what;
    };
    // Tick counts are cumulative from the start. At 5 pixels a tick, the first stage runs 26 ticks
    // from x 230 to 230 + 26 × 5 = 360. The 27th tick reaches x 365 and already turns the beam
    // down to y 275. Each later stage likewise moves 5 pixels a tick, e.g. 47 ticks carry y from
    // 335 to 100.
    constexpr Stage stages[] = {
        {26, {360, 270}, "still towards the first prism"},
        {27, {365, 275}, "at the prism, and turned down in the same tick"},
        {39, {365, 335}, "just above the objective"},
        {53, {395, 431}, "on the specimen (drawn to 396, 436), and reflected up in the same tick"},
        {66, {421, 335}, "back at the objective (drawn to 422, 338), and up the tube in the same tick"},
        {113, {426, 100}, "at the second prism, and turned to the eyepiece in the same tick"},
        {156, {641, 100}, "just before the eyepiece"},
    };
    int done = 0;
    for (const Stage& s : stages) {
        // Ticks only the difference to the previous stage. The ASSERT stops the test if the timer
        // halts early, since every later stage would then be off.
        ASSERT_EQ(h.tick("TimerLicht", s.ticks - done), s.ticks - done) << s.what;
        done = s.ticks;
        EXPECT_EQ(beam(f), s.end) << s.what;
    }
    // The last tick, the 157th, moves x from 641 to 646 and stops the timer.
    EXPECT_EQ(h.tickUntilStopped("TimerLicht") + done, 157);
    EXPECT_EQ(beam(f), (std::array{646, 100}));

    // The whole path is lit; the observer's side and the caption are written.
    for (const Spot& p : kPath)
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", p.x, p.y), kLight) << p.what;
    const lk::test::Pixels box = h.grabBox("PaintBoxHaupt");
    // The observer text is found by its black ink right of the eyepiece, and the yellow caption
    // below it must be taller than 25 pixels.
    const lk::Rect observer = ink(box, kBlack, {660, 65, 800, 115});
    EXPECT_NEAR(observer.left, 666, 3);
    const lk::Rect caption = ink(box, kYellow, {425, 395, 700, 445});
    EXPECT_NEAR(caption.left, 430, 3);
    EXPECT_GT(caption.height(), 25);

    // Finished: only "&Neu Zeichnen" makes the start available again.
    EXPECT_FALSE(f.Lichtquelleanschalten1.Enabled());
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_TRUE(f.Lichtquelleanschalten1.Enabled());
    EXPECT_FALSE(f.TimerLicht.Enabled());
    EXPECT_EQ(beam(f), (std::array{230, 270}));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt").count(kLight), 0);
}

// The path scales with the screen but the step stays 5 pixels. The run therefore takes more than
// 157 ticks and ends at or beyond the scaled eyepiece point, without an exact count.
TEST(LMSchema, LargerScreenScalesThePathButNotTheSteps)
{
    Harness h(metallography::CreateWindows, 1024, 768);
    TFormLMSchema& f = open(h);
    ASSERT_TRUE(h.choose("&Start Lichtquelle"));
    EXPECT_EQ(beam(f), (std::array{f.sx(230), f.sy(270)}));
    const int ticks = h.tickUntilStopped("TimerLicht");
    EXPECT_GT(ticks, 157);
    EXPECT_GE(f.Step.BeamX, f.sx(645));
    EXPECT_LE(f.Step.BeamY, f.sy(100));
    for (const Spot& p : kPath)
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(p.x), f.sy(p.y)), kLight) << p.what;
}

TEST(LMSchema, RepaintWipesTheBeamAndClosingResets)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormLMSchema& f = open(h);
    ASSERT_TRUE(h.choose("&Start Lichtquelle"));
    h.tick("TimerLicht", 20);
    const auto during = beam(f);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 270), kLight);

    // Uncovering the window: the beam drawn so far is gone, the run goes on.
    h.repaint();
    // After the repaint the lamp-to-prism pixel shows the illuminator arm again, because the beam
    // drawn so far is not repainted.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 270), kArm);
    EXPECT_TRUE(f.TimerLicht.Enabled());
    EXPECT_EQ(beam(f), during);
    h.tick("TimerLicht");
    // The beam state survives the repaint, so the next tick still advances x by exactly 5 from
    // where it was.
    EXPECT_EQ(f.Step.BeamX, during[0] + 5);

    // Closing during the run: reopened, the lesson is ready to start again.
    h.esc();
    EXPECT_FALSE(f.TimerLicht.Enabled());
    EXPECT_TRUE(f.Lichtquelleanschalten1.Enabled());
    EXPECT_EQ(beam(f), (std::array{230, 270}));
    ASSERT_TRUE(h.choose({"&Lichtmikroskopie", "Schematische Darstellung eines Lichtmikroskopes"}));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt").count(kLight), 0);
    // No tick runs because the timer stays disabled until "&Start Lichtquelle" is chosen.
    EXPECT_EQ(h.tickUntilStopped("TimerLicht", 1), 0) << "no tick before the start";
}

} // namespace
