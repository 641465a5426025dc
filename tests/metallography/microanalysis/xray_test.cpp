// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: characteristic X-rays on a shell model of an atom,
// laid out in proportion to the window.
#include "harness/harness.h"

#include "metallography/microanalysis/TFormXRay1.h"
#include "metallography/microanalysis/TFormXRay2.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormXRay1;
using metallography::TFormXRay2;
using metallography::Transition;

constexpr std::uint32_t kPage = 0xFFFF7F, kRed = 0xFF0000, kBlue = 0x0000FF;

TFormXRay1& open1(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Mikrobereichsanalysen", "Charakteristische Röntgenstrahlen: Ionisation"}));
    return h.form<TFormXRay1>();
}

TFormXRay2& open2(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Mikrobereichsanalysen", "Charakteristische Röntgenstrahlen: K-L-M-Linienspektrum"}));
    return h.form<TFormXRay2>();
}

TEST(XRayAtom, CloudColourRunsFromYellowToRedAndIsHeldThere)
{
    EXPECT_EQ(metallography::CloudColour(14), lk::hex(0xFFFF00));
    EXPECT_EQ(metallography::CloudColour(200), lk::hex(0xFF4500));
    EXPECT_EQ(metallography::CloudColour(269), lk::hex(0xFF0000));
    EXPECT_EQ(metallography::CloudColour(300), lk::hex(0xFF0000)) << "beyond d = 269 the rings stay red";
}

TEST(XRayAtom, AtomIsCentredInTheWindowAtEverySize)
{
    struct Case {
        int w, h;
        int cx, cy, k, l; // centre and shell radii of the ionisation lesson
    };
    // On a screen wider than 1024 the window is 1024 x 768 and the atom is
    // laid out on the window, not on the screen.
    const Case cases[] = {{800, 600, 400, 255, 114, 235}, {1024, 768, 512, 339, 146, 301}, {1280, 1024, 512, 339, 146, 301}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w));
        Harness h(metallography::CreateWindows, k.w, k.h);
        TFormXRay1& f = open1(h);
        EXPECT_EQ(f.Caption(), "Charakteristische Röntgenstrahlen 1");
        EXPECT_EQ((std::vector{f.AtomCX(), f.AtomCY(), f.ShellK(), f.ShellL()}),
                  (std::vector{k.cx, k.cy, k.k, k.l}));
        EXPECT_EQ(f.WindowColor(), lk::hex(kPage));
        // Nucleus, K electron on the left, the innermost yellow ring, the
        // outer red rings.
        EXPECT_EQ(h.pixel(k.cx, k.cy), kRed);
        EXPECT_EQ(h.pixel(k.cx - k.k, k.cy), kBlue);
        EXPECT_EQ(h.pixel(k.cx + 56, k.cy), 0xFFFF00u);
        EXPECT_EQ(h.pixel(k.cx, k.cy + 4 * 30), lk::toRRGGBB(metallography::CloudColour(30)));
    }
}

// The blue pixels of a shell of radius r around c (the ring a 1-pixel pen
// draws: pixel centres more than r - 1 and at most r away), walked round from
// the right, counter-clockwise; pixels near an electron are left out.
struct ShellWalk {
    int pixels = 0, blue = 0, longestBlueRun = 0;
};
ShellWalk walkShell(Harness& h, lk::Point c, int r, const std::vector<lk::Point>& electrons, int electronRadius)
{
    struct Px {
        double angle;
        bool blue, skipped;
    };
    std::vector<Px> ring;
    for (int y = c.y - r - 1; y <= c.y + r; ++y)
        for (int x = c.x - r - 1; x <= c.x + r; ++x) {
            const double d = std::hypot(x + 0.5 - c.x, y + 0.5 - c.y);
            if (d <= r - 1 || d > r)
                continue;
            bool nearElectron = false;
            for (lk::Point e : electrons)
                nearElectron = nearElectron || std::hypot(x + 0.5 - e.x, y + 0.5 - e.y) < electronRadius + 4;
            double a = std::atan2(-(y + 0.5 - c.y), x + 0.5 - c.x);
            ring.push_back({a < 0 ? a + 2 * std::numbers::pi : a, h.pixel(x, y) == kBlue, nearElectron});
        }
    std::stable_sort(ring.begin(), ring.end(), [](const Px& a, const Px& b) { return a.angle < b.angle; });
    ShellWalk w;
    int run = 0;
    for (const Px& p : ring) {
        if (p.skipped) {
            run = 0;
            continue;
        }
        ++w.pixels;
        w.blue += p.blue;
        run = p.blue ? run + 1 : 0;
        w.longestBlueRun = std::max(w.longestBlueRun, run);
    }
    return w;
}

// The shells are dotted blue circles: walked round, a shell shows dots of
// three pixels with gaps of three between them, where the cloud shows
// through; a solid ring would read as one more ring of the cloud.
TEST(XRayAtom, ShellsAreDottedCircles)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        {
            Harness h(metallography::CreateWindows, w, hgt);
            TFormXRay1& f = open1(h);
            const int cx = f.Width() / 2, cy = f.Height() / 2 - 45;
            const int k = lk::Round(f.Width() / 7.0), l = lk::Round(f.Width() / 3.4);
            const int ex = lk::Round(f.Width() / 5.0), ey = lk::Round(f.Height() / 3.5), ez = lk::Round(f.Height() / 2.6);
            const std::vector<lk::Point> electrons = {{cx - k, cy},      {cx - l, cy},      {cx + k, cy},      {cx + l, cy},
                                                      {cx - ex, cy - ey}, {cx + ex, cy - ey}, {cx - ex, cy + ey}, {cx + ex, cy + ey},
                                                      {cx, cy - ez},      {cx, cy + ez}};
            for (int r : {k, l}) {
                SCOPED_TRACE("TFormXRay1 shell " + std::to_string(r));
                const ShellWalk s = walkShell(h, {cx, cy}, r, electrons, 20);
                ASSERT_GT(s.pixels, 200);
                EXPECT_NEAR(static_cast<double>(s.blue) / s.pixels, 0.5, 0.05);
                EXPECT_EQ(s.longestBlueRun, 3);
            }
        }
        Harness h(metallography::CreateWindows, w, hgt);
        TFormXRay2& f = open2(h);
        const int W = f.Width();
        std::vector<lk::Point> electrons;
        for (Transition t : {Transition::Kg, Transition::Kb, Transition::Ka, Transition::La, Transition::Lb, Transition::Ma})
            electrons.push_back(f.ElectronStart(t));
        for (int r : {lk::Round(W / 8.0), lk::Round(W / 5.4), lk::Round(W / 4.0), lk::Round(W / 3.2)}) {
            SCOPED_TRACE("TFormXRay2 shell " + std::to_string(r));
            const ShellWalk s = walkShell(h, {f.AtomCX(), f.AtomCY()}, r, electrons, 10);
            ASSERT_GT(s.pixels, 200);
            EXPECT_NEAR(static_cast<double>(s.blue) / s.pixels, 0.5, 0.05);
            EXPECT_EQ(s.longestBlueRun, 3);
        }
    }
}

TEST(XRayIonisation, PrimaryElectronKnocksOutTheKElectronThenTheLElectronFalls)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormXRay1& f = open1(h);
    EXPECT_FALSE(f.ZuruckfallendesElektron.Enabled());
    EXPECT_EQ(f.Step.Prim, (lk::Point{286, -20}));
    ASSERT_TRUE(h.choose("&Primärelektron"));

    // Down 5 pixels a tick until it has passed 220 (49 ticks), then 6 down
    // and 1 right until it reaches 485.
    h.tick("TimerPri", 48);
    EXPECT_EQ(f.Step.Prim, (lk::Point{286, 220}));
    EXPECT_EQ(f.Step.K, (lk::Point{282, 257})) << "knocked out down and to the left as it reaches 220";
    h.tick("TimerPri");
    EXPECT_EQ(f.Step.Prim, (lk::Point{286, 225}));
    EXPECT_EQ(f.Step.K, (lk::Point{278, 259}));
    EXPECT_EQ(49 + h.tickUntilStopped("TimerPri"), 93);
    EXPECT_EQ(f.Step.Prim, (lk::Point{330, 489}));
    EXPECT_EQ(f.Step.K, (lk::Point{286 - 4 * 45, 255 + 2 * 45}));
    EXPECT_TRUE(f.ZuruckfallendesElektron.Enabled());
    EXPECT_FALSE(f.Start1.Enabled());

    // The L electron falls 5 pixels a tick from the L shell to the K shell.
    ASSERT_TRUE(h.choose("&Zurückfallendes Elektron"));
    EXPECT_EQ(h.tickUntilStopped("TimerZurueck"), 24);
    EXPECT_EQ(f.Step.LX, 165 + 24 * 5);
    EXPECT_EQ(f.Step.PhotonX, 165 + 24 * 6);
    // The photon wave, dark red, climbs up and to the left of the atom.
    const lk::Point wave{255 - f.Step.PhotonA - f.Step.PhotonDrift - 30, 400 - f.Step.PhotonX};
    int red = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            red += h.pixel(wave.x + dx, wave.y + dy) == 0xC80000u;
    EXPECT_GT(red, 0);

    // "&Neu Zeichnen": back to the start, only "&Primärelektron" to choose.
    const int amplitude = f.Step.PhotonA;
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_TRUE(f.Start1.Enabled());
    EXPECT_FALSE(f.ZuruckfallendesElektron.Enabled());
    EXPECT_EQ(f.Step.Prim, (lk::Point{286, -20}));
    EXPECT_EQ(f.Step.LX, 165);
    EXPECT_EQ(f.Step.PhotonA, amplitude) << "the amplitude term carries over";
}

TEST(XRayIonisation, RepaintResetsMidRunAndClosingStops)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormXRay1& f = open1(h);
    ASSERT_TRUE(h.choose("&Primärelektron"));
    h.tick("TimerPri", 60);
    h.repaint();
    EXPECT_EQ(f.Step.Prim, (lk::Point{286, -20}));
    EXPECT_TRUE(f.TimerPri.Enabled()) << "a repaint does not stop the run";
    h.esc();
    EXPECT_FALSE(f.TimerPri.Enabled());
    EXPECT_TRUE(f.Start1.Enabled());
    EXPECT_TRUE(h.errors().empty());
}

// ---------------------------------------------------------------- transitions

TEST(XRayLines, EachTransitionArrivesAtItsShellAndStops)
{
    struct Case {
        Transition t;
        const char* item;
        const char* timer;
        int ticks;
        lk::Point end; // the electron's place at the end (800 x 600)
    };
    // Centre (400, 250), shells K 100, L 148, M 200, N 250.
    const Case cases[] = {
        {Transition::Kg, "K-&GAMMA", "TimerKg", 38, {302, 250}},
        {Transition::Kb, "K-&BETA", "TimerKb", 36, {339, 172}},
        {Transition::Ka, "K-&ALPHA", "TimerKa", 25, {400, 150}},
        {Transition::La, "L-AL&PHA", "TimerLa", 19, {305, 362}},
        {Transition::Lb, "L-BE&TA", "TimerLb", 25, {400, 400}},
        {Transition::Ma, "&M-Linie", "TimerMa", 13, {598, 250}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        Harness h(metallography::CreateWindows, 800, 600);
        TFormXRay2& f = open2(h);
        ASSERT_EQ(f.AtomCY(), 250);
        ASSERT_TRUE(h.choose(k.item));
        EXPECT_FALSE(h.item(k.item)->Enabled());
        EXPECT_EQ(h.tickUntilStopped(k.timer), k.ticks);
        EXPECT_EQ(f.Step.Run[static_cast<size_t>(k.t)].Electron, k.end);
        EXPECT_EQ(f.Step.Run[static_cast<size_t>(k.t)].P, 150 + 2 * k.ticks);
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(XRayLines, GroupItemsStartTogetherAndNeuZeichnenBringsAllBack)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormXRay2& f = open2(h);
    const auto painted = h.grab({0, 0, f.ClientWidth(), f.ClientHeight()});
    ASSERT_TRUE(h.choose("&K-Linien"));
    for (const char* item : {"&K-Linien", "K-&ALPHA", "K-&BETA", "K-&GAMMA"})
        EXPECT_FALSE(h.item(item)->Enabled()) << item;
    EXPECT_TRUE(f.TimerKa.Enabled() && f.TimerKb.Enabled() && f.TimerKg.Enabled());
    EXPECT_TRUE(h.item("&L-Linien")->Enabled());

    // A single L line takes away the group item and itself only.
    ASSERT_TRUE(h.choose("L-BE&TA"));
    EXPECT_FALSE(h.item("&L-Linien")->Enabled());
    EXPECT_TRUE(h.item("L-AL&PHA")->Enabled());
    for (int i = 0; i < 40; ++i) {
        h.tick("TimerKa");
        h.tick("TimerKb");
        h.tick("TimerKg");
        h.tick("TimerLb");
    }
    EXPECT_FALSE(f.TimerKa.Enabled() || f.TimerKb.Enabled() || f.TimerKg.Enabled() || f.TimerLb.Enabled());
    EXPECT_FALSE(h.grab({0, 0, f.ClientWidth(), f.ClientHeight()}) == painted);

    ASSERT_TRUE(h.choose("L-AL&PHA"));
    h.tick("TimerLa", 5);
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(f.TimerLa.Enabled());
    for (const char* item : {"&K-Linien", "K-&ALPHA", "K-&BETA", "K-&GAMMA", "&L-Linien", "L-AL&PHA", "L-BE&TA", "&M-Linie"})
        EXPECT_TRUE(h.item(item)->Enabled()) << item;
    EXPECT_TRUE(h.grab({0, 0, f.ClientWidth(), f.ClientHeight()}) == painted);
    EXPECT_EQ(f.Step.Run[static_cast<size_t>(Transition::La)].Electron, f.ElectronStart(Transition::La));
}

} // namespace
