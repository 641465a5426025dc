// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the EDX detector chain with its nitrogen bubbles, the
// EDX/WDX scheme, and the spectra of grey cast iron.
#include "harness/harness.h"

#include "metallography/microanalysis/TFormEDXWEg.h"
#include "metallography/microanalysis/TFormREMEDX.h"
#include "metallography/microanalysis/TFormREMEDXGraphit.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormEDXWEg;
using metallography::TFormREMEDX;
using metallography::TFormREMEDXGraphit;

constexpr std::uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF, kYellowWave = 0xFFE900;

void openFromOverview(Harness& h, const char* item)
{
    if (h.top().ClassName() != "TFormMetallo") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Mikrobereichsanalysen", item}));
}

std::vector<std::string> menu(const lk::Form& f)
{
    std::vector<std::string> m;
    for (auto* i : f.MenuItems())
        m.push_back(i->Name() + " " + i->Caption());
    return m;
}

// ---------------------------------------------------------------- EDX chain

TEST(EDXChain, BeamThenSpectrumInRedAndYellowTicks)
{
    struct Case {
        int w, h, beamTicks, redTicks, beamEnd;
    };
    const Case cases[] = {{800, 600, 43, 13, 430}, {1024, 768, 55, 16, 550}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w));
        Harness h(metallography::CreateWindows, k.w, k.h);
        openFromOverview(h, "Schematische Darstellung EDX-Detektor");
        auto& f = h.form<TFormEDXWEg>();
        EXPECT_EQ(menu(f), (std::vector<std::string>{"Ende1 &Ende", "Start1 &Start", "ESC1 ESC",
                                                     "NeuZeichnen1 &Neu Zeichnen"}));
        EXPECT_EQ(f.StatusBar1.SimpleText(), " ESC = Abbruch");
        EXPECT_EQ(f.PaintBoxN.BoundsRect(), (lk::Rect{f.sx(250), f.sy(55), f.sx(250) + f.sx(70), f.sy(55) + f.sy(130)}));
        const auto painted = h.grabBox("PaintBoxHaupt");

        ASSERT_TRUE(h.choose("&Start"));
        EXPECT_EQ(h.tickUntilStopped("TimerStrahl"), k.beamTicks);
        EXPECT_EQ(f.Step.BeamEndY, k.beamEnd);
        ASSERT_TRUE(f.TimerQuREd.Enabled());

        // Red and yellow ticks alternate while the bars grow.
        int red = 0;
        while (f.TimerQuREd.Enabled() && red < 100) {
            red += h.tick("TimerQuREd");
            const int x = f.sx(150), y = f.sy(lk::Round(15 * std::sin(150 / 4.0) + 520 - 150));
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, y), kRed) << "red tick " << red;
            ASSERT_EQ(h.tick("TimerQuYell"), 1);
            if (!f.SpectrumDone()) {
                EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, y), kYellowWave) << "yellow tick " << red;
            }
        }
        EXPECT_EQ(red, k.redTicks);
        EXPECT_FALSE(f.TimerQuREd.Enabled()) << "nothing left to draw: the timer is off";
        EXPECT_FALSE(f.TimerQuYell.Enabled());
        // The wave ends red; the iron K-alpha centre bar is 20 pixels a tick high.
        const int barX = f.sx(666), base = f.sy(300), height = 20 * (k.redTicks - 1);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", barX, base - height + 3), kRed);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", barX, base - height - 5), kWhite);

        // "&Neu Zeichnen" wipes the run.
        ASSERT_TRUE(h.choose("&Neu Zeichnen"));
        EXPECT_EQ(f.Step.BeamEndY, 0);
        EXPECT_EQ(f.Step.PeakOffset[0], 0);
        EXPECT_TRUE(h.grabBox("PaintBoxHaupt") == painted);
        EXPECT_TRUE(f.TimerN1.Enabled()) << "the bubbles go on";
    }
}

TEST(EDXChain, BubblesRiseOnlyWhileTheWindowIsOpen)
{
    Harness h(metallography::CreateWindows, 800, 600);
    auto& f = h.form<TFormEDXWEg>();
    EXPECT_FALSE(f.TimerN1.Enabled()) << "nothing draws on the hidden window";
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        openFromOverview(h, "Schematische Darstellung EDX-Detektor");
        ASSERT_TRUE(f.TimerN1.Enabled());
        EXPECT_FALSE(f.TimerN2.Enabled());
        // The rows follow 60 pixels apart: 30 ticks of 2 pixels start the next.
        EXPECT_EQ(h.tick("TimerN1", 30), 30);
        EXPECT_EQ(f.Step.BubbleY[0], 110);
        EXPECT_TRUE(f.TimerN2.Enabled());
        // A bubble is a white dot in the blue liquid.
        const int x = f.Step.BubbleX, y = f.Step.BubbleY[0];
        EXPECT_GT(h.grabBox("PaintBoxN", {x, y, x + 2, y + 2}).count(kWhite), 0);
        EXPECT_EQ(h.grabBox("PaintBoxN", {x, y + 2, x + 2, y + 4}).count(kWhite), 0);
        EXPECT_EQ(h.tick("TimerN2", 30), 30);
        EXPECT_TRUE(f.TimerN3.Enabled());
        // At the top a row starts again from the bottom.
        h.tick("TimerN1", 55);
        EXPECT_EQ(f.Step.BubbleY[0], 170);
        h.esc();
        for (lk::Timer* t : {&f.TimerN1, &f.TimerN2, &f.TimerN3})
            EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(f.Step.BubbleY, (std::array{170, 170, 170}));
    }
}

// ---------------------------------------------------------------- EDX/WDX

TEST(EDXWDXScheme, BeamRayWaveThenPeaks)
{
    Harness h(metallography::CreateWindows, 800, 600);
    openFromOverview(h, "Schematische Darstellung EDX/WDX-Detektor");
    auto& f = h.form<TFormREMEDX>();
    EXPECT_EQ(f.Caption(), "Mikrobereichsanalyse mittels EDX und WDX");
    EXPECT_EQ(f.SchemeCX(), 400);
    EXPECT_EQ(f.SchemeCY(), 260);

    // The first run after program start begins at 70: the label comes with
    // the first tick. The beam reaches 520 in 45 ticks, the ray then runs 43
    // ticks to (c + 129, 391), and the reflected wave 18 more to 305.
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerWelle");
    EXPECT_EQ(f.Step.BeamEndY, 80);
    EXPECT_EQ(h.tickUntilStopped("TimerWelle") + 1, 45 + 42 + 18);
    EXPECT_EQ((std::vector{f.Step.BeamEndY, f.Step.RayDX, f.Step.RayDY, f.Step.WaveDX}),
              (std::vector{520, 129, 129, 305}));
    // A peak of each display.
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 400 + 305, 100), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 400 - 285, 100), kRed);

    // After a reset the beam starts at 60: one tick more.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_EQ(f.Step.BeamEndY, 60);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerWelle"), 46 + 42 + 18);
    h.esc();
    EXPECT_EQ(f.Step.BeamEndY, 60);
    EXPECT_FALSE(f.TimerWelle.Enabled());
}

TEST(EDXWDXScheme, SchemeStaysCentredInTheCappedWindow)
{
    Harness h(metallography::CreateWindows, 1280, 1024);
    openFromOverview(h, "Schematische Darstellung EDX/WDX-Detektor");
    auto& f = h.form<TFormREMEDX>();
    EXPECT_EQ(f.Width(), 1024);
    EXPECT_EQ(f.SchemeCX(), 512);
    // The EDX display's right edge lies inside the window.
    EXPECT_LT(f.SchemeCX() + 380, f.ClientWidth());
}

// ---------------------------------------------------------------- spectra

TEST(CastIronSpectra, OneSpectrumAtATimeEachOncePerReset)
{
    struct Case {
        const char* item;
        const char* timer;
        int ticks;
        int centreX; // the bar that decides the end
        int height;  // its height at the end, design units
    };
    const Case cases[] = {{"&Spektrum Gusseisen", "TimerBild", 15, 166, 135},
                          {"Spektrum &Graphit", "TimerGraphit", 14, 277, 140},
                          {"Spektrum &Perlit", "TimerPerlit", 15, 706, 135}};
    Harness h(metallography::CreateWindows, 800, 600);
    openFromOverview(h, "EDX-Spektrum/Gusseisen");
    auto& f = h.form<TFormREMEDXGraphit>();
    EXPECT_EQ(f.ImageBild.BoundsRect(), (lk::Rect{2, 5, 602, 315}));
    EXPECT_EQ(menu(f), (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC", "SpektrumGesamtbild1 &Spektrum Gusseisen",
                                                 "SpektrumGraphit1 Spektrum &Graphit", "SpektrumPerlit1 Spektrum &Perlit",
                                                 "Neu1 &Neu Zeichnen"}));
    std::vector<const char*> used;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        ASSERT_TRUE(h.choose(k.item));
        // While it grows, no other spectrum can start on the shared bars.
        for (const Case& other : cases)
            EXPECT_FALSE(h.item(other.item)->Enabled()) << other.item;
        EXPECT_EQ(h.tickUntilStopped(k.timer), k.ticks);
        used.push_back(k.item);
        for (const Case& other : cases) {
            const bool wasUsed = std::find(used.begin(), used.end(), other.item) != used.end();
            EXPECT_EQ(h.item(other.item)->Enabled(), !wasUsed) << other.item;
        }
        // The deciding bar in red up to its height, white above.
        const int x = f.sx(k.centreX);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, f.sy(510 - k.height + 3)), kRed);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", x, f.sy(510 - k.height - 4)), kWhite);
    }
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    for (const Case& k : cases)
        EXPECT_TRUE(h.item(k.item)->Enabled());
    EXPECT_TRUE(h.errors().empty());
}

TEST(CastIronSpectra, PictureKeepsItsSizeAndMovesOutWithTheScreen)
{
    Harness h(metallography::CreateWindows, 1024, 768);
    openFromOverview(h, "EDX-Spektrum/Gusseisen");
    auto& f = h.form<TFormREMEDXGraphit>();
    EXPECT_EQ(f.ImageBild.BoundsRect(), (lk::Rect{63, 36, 663, 346}));
    EXPECT_EQ(f.ImageBild.Picture().Width(), 600);
}

} // namespace
