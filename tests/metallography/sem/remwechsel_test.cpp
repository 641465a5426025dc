// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the primary electron beam and the four signals it sets
// free in the specimen, laid out in pixels around the middle of the window.
#include "../ink.h"
#include "harness/harness.h"

#include "metallography/program.h"
#include "metallography/sem/TFormREMWechsel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormREMWechsel;
using metallography::test::ink;

constexpr std::uint32_t kSilver = 0xC0C0C0, kChamber = 0x74738B, kBlue = 0x0000FF, kYellow = 0xFFFF00,
                        kGreen = 0x008000, kWdx = 0xC80000, kEdx = 0x640000, kWhite = 0xFFFFFF, kBlack = 0x000000;

TFormREMWechsel& open(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Wechselwirkungen zwischen Primärelektronenstrahl und Probe"}));
    return h.form<TFormREMWechsel>();
}

std::array<int, 9> steps(const TFormREMWechsel& f)
{
    const auto& s = f.Step;
    return {s.BeamEndY, s.SeDX, s.SeDY, s.BseDX, s.BseDY, s.WdxDX, s.WdxDY, s.EdxDX, s.EdxDY};
}

// The beam's name above the scheme, right of the beam.
bool beamNamed(Harness& h, lk::Point c)
{
    return !ink(h.grabBox("PaintBoxHaupt"), kYellow, {c.x + 95, 5, c.x + 420, 45}).empty();
}
// The detectors' names, in white right of the secondary electrons' end.
bool detectorsNamed(Harness& h, lk::Point c, int y)
{
    return !ink(h.grabBox("PaintBoxHaupt"), kWhite, {c.x + 245, y - 250, c.x + 400, y - 190}).empty();
}

TEST(REMWechsel, SchemeInTheMiddleOfTheWindowOnEveryScreen)
{
    struct Case {
        int w, h;
        lk::Rect window;
        lk::Point centre;
    };
    // Wider than 1024: the capped window, and the scheme in its middle.
    const Case cases[] = {{800, 600, {0, 0, 800, 600}, {400, 260}},
                          {1024, 768, {0, 0, 1024, 768}, {512, 344}},
                          {1280, 1024, {128, 128, 1152, 896}, {512, 344}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        Harness h(metallography::CreateWindows, k.w, k.h);
        TFormREMWechsel& f = open(h);
        ASSERT_EQ(&h.top(), &f);
        EXPECT_EQ(f.Caption(), "Wechselwirkungen zwischen Primärelektronenstrahl und Probe");
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()}), k.window);
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Name() + " " + m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)", "Start &Start",
                                                  "Stopp1 &Neu Zeichnen"}));
        EXPECT_TRUE(f.PaintBoxHaupt.AlignClient());
        EXPECT_FALSE(f.TimerWelle.Enabled());
        EXPECT_EQ(f.TimerWelle.Interval(), 50);
        EXPECT_EQ(f.SchemeCentre(), k.centre);

        const lk::Point c = k.centre;
        const int v = c.y;
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x, 10), kSilver) << "pole piece";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x, 55), kSilver) << "pole piece tip";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x + 100, v + 150), kSilver) << "specimen front";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x + 190, v + 110), kSilver) << "specimen side";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x - 300, v + 150), kChamber) << "chamber floor";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 10, v + 190), kBlue) << "blue strip";
        const lk::Rect probe = ink(h.grabBox("PaintBoxHaupt"), kBlack, {c.x - 85, v + 115, c.x + 20, v + 145});
        EXPECT_NEAR(probe.left, c.x - 80, 3) << "Probe";
        // Above the chamber the ramp fades from yellow to blue: red + blue = 255, green = red - 1.
        for (int y : {10, v / 2, v + 100}) {
            const std::uint32_t p = h.boxPixel("PaintBoxHaupt", 10, y);
            const int r = int(p >> 16), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
            EXPECT_EQ(r + b, 255) << y;
            EXPECT_EQ(g, r - 1) << y;
        }
        // Lower rows are yellower.
        EXPECT_GT(h.boxPixel("PaintBoxHaupt", 10, v + 100) >> 16, h.boxPixel("PaintBoxHaupt", 10, 10) >> 16);

        // The signals run from the beam's end, relative to the centre.
        ASSERT_TRUE(h.choose("&Start"));
        h.tick("TimerWelle", 200);
        const int y = f.Step.BeamEndY; // the beam's end on the specimen's top face
        EXPECT_GT(y, v + 70);
        EXPECT_LE(y, v + 80);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x, v), kYellow) << "beam";
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x + 236, y - 236), kGreen) << "secondary electrons";
        EXPECT_TRUE(detectorsNamed(h, c, y));
    }
}

TEST(REMWechsel, FirstRunFrom70LaterRunsFrom60)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMWechsel& f = open(h);
    const lk::Point c = f.SchemeCentre();
    EXPECT_EQ(steps(f), (std::array{70, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(beamNamed(h, c));
    ASSERT_EQ(h.tick("TimerWelle"), 1);
    EXPECT_EQ(f.Step.BeamEndY, 80);
    EXPECT_TRUE(beamNamed(h, c)) << "named in the tick the beam's end reaches 80";

    // The beam reaches the specimen in tick 27, and the signals leave in the same tick.
    h.tick("TimerWelle", 25);
    EXPECT_EQ(steps(f), (std::array{330, 0, 0, 0, 0, 0, 0, 0, 0}));
    h.tick("TimerWelle");
    EXPECT_EQ(f.Step.BeamEndY, 340);
    EXPECT_EQ(f.Step.SeDY, 10);

    // 24 signal ticks: they end at (640, 100), (520, 100), (160, 37) and (160, 205).
    h.tick("TimerWelle", 22);
    EXPECT_FALSE(detectorsNamed(h, c, 340));
    h.tick("TimerWelle");
    EXPECT_EQ(steps(f), (std::array{340, 240, 240, 120, 240, 240, 303, 240, 135}));
    EXPECT_TRUE(detectorsNamed(h, c, 340));
    const lk::test::Pixels box = h.grabBox("PaintBoxHaupt");
    EXPECT_EQ(box.at(636, 104), kGreen);
    EXPECT_EQ(box.at(518, 104), kBlue);
    const int wdxBefore = TFormREMWechsel::WaveRise(230, 1.2), edxBefore = TFormREMWechsel::WaveRise(230, 0.5);
    EXPECT_EQ(box.at(165, 340 - (wdxBefore + 303) / 2), kWdx);
    EXPECT_EQ(box.at(165, 340 - (edxBefore + 135) / 2), kEdx);
    // The explanation at the bottom, three lines from 80 pixels above the box's bottom.
    const int bottom = h.box("PaintBoxHaupt").Height();
    const lk::Rect text = ink(box, kWhite, {0, bottom - 85, 800, bottom - 15});
    EXPECT_NEAR(text.left, 10, 3);
    EXPECT_GT(text.width(), 500);

    // The timer idles on: nothing changes, but after a repaint the next tick
    // writes the names again.
    EXPECT_TRUE(f.TimerWelle.Enabled());
    h.tick("TimerWelle", 30);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt"), box);
    EXPECT_EQ(steps(f), (std::array{340, 240, 240, 120, 240, 240, 303, 240, 135}));
    h.repaint();
    EXPECT_FALSE(detectorsNamed(h, c, 340));
    h.tick("TimerWelle");
    EXPECT_TRUE(detectorsNamed(h, c, 340));

    // "&Neu Zeichnen": the static scene, the timer off, the beam's end at 60.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(f.TimerWelle.Enabled());
    EXPECT_EQ(steps(f), (std::array{60, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", c.x, 200), kYellow);
    EXPECT_FALSE(beamNamed(h, c));

    // The second run takes one tick more to name the beam and reach the signals' end.
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerWelle");
    EXPECT_EQ(f.Step.BeamEndY, 70);
    EXPECT_FALSE(beamNamed(h, c));
    h.tick("TimerWelle");
    EXPECT_TRUE(beamNamed(h, c));
    h.tick("TimerWelle", 48);
    EXPECT_EQ(f.Step.SeDY, 230);
    h.tick("TimerWelle");
    EXPECT_EQ(f.Step.SeDY, 240);

    // "&Start" during a run changes nothing.
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(f.Step.SeDY, 240);
}

TEST(REMWechsel, RepaintDuringTheRunAndClosing)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMWechsel& f = open(h);
    const lk::Point c = f.SchemeCentre();
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerWelle", 30);
    const auto during = steps(f);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", c.x, 200), kYellow);

    // Uncovering the window wipes beam and signals; the run goes on from its offsets.
    h.repaint();
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", c.x, 200), kYellow);
    EXPECT_TRUE(f.TimerWelle.Enabled());
    EXPECT_EQ(steps(f), during);
    h.tick("TimerWelle");
    EXPECT_EQ(f.Step.SeDY, during[2] + 10);

    // Closing stops the timer and resets without the first run's 70.
    h.esc();
    EXPECT_FALSE(f.TimerWelle.Enabled());
    EXPECT_EQ(steps(f), (std::array{60, 0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
