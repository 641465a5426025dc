// SPDX-License-Identifier: GPL-3.0-or-later
// The radiography animation: X-ray tube and workpiece, two electron waves
// rising to the anode, the fans of quanta they release, the film profile, and
// "&Start", "S&topp" and closing.
#include "harness/harness.h"
#include "ndt/program.h"
#include "ndt/radiography/TFormRoentgen1.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using ndt::TFormRoentgen1;

constexpr std::uint32_t kWindow = 0xAAFF7F, kGlass = 0xFFFF80, kBlack = 0x000000, kWhite = 0xFFFFFF;

const char* const kTimers[] = {"TimerKathode1", "TimerKathode2", "TimerRoentgen1", "TimerRoentgen2"};

lk::Form& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"&Röntgenprüfung", "Durchstrahlung (schematisch)"}));
    EXPECT_EQ(h.top().ClassName(), "TFormRoentgen1");
    return h.top();
}

TFormRoentgen1::Steps state() { return lk::Application::Current()->Get<TFormRoentgen1>().Step; }

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
std::uint32_t film(Harness& h, int x, int y) { return h.boxPixel("PaintBoxSchwarz", x, y); }

// PaintBoxHaupt as shown.
struct BoxPicture {
    int width = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};
BoxPicture grabBox(Harness& h)
{
    BoxPicture p;
    const lk::PaintBox& b = h.box("PaintBoxHaupt");
    p.width = b.Width();
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            p.pixels.push_back(px(h, x, y));
    return p;
}

// The window's picture as shown.
lk::test::Pixels grab(Harness& h)
{
    const lk::Form& f = h.top();
    return h.grab({0, 0, f.ClientWidth(), f.ClientHeight()});
}

void expectWaveAtStart(const lk::Form& f, const TFormRoentgen1::Dots<6>& wave)
{
    constexpr int x[6] = {125, 135, 145, 155, 165, 175}, y[6] = {395, 390, 395, 390, 385, 382};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(wave.X[i], f.sx(x[i])) << "dot " << i;
        EXPECT_EQ(wave.Y[i], f.sy(y[i])) << "dot " << i;
    }
}

// One round of the event loop: each running timer ticks once, in creation order.
void round(Harness& h)
{
    for (const char* t : kTimers)
        if (h.timer(t).Enabled())
            h.tick(t);
}

bool anyTimerRunning(Harness& h)
{
    for (const char* t : kTimers)
        if (h.timer(t).Enabled())
            return true;
    return false;
}

// ---------------------------------------------------------------- window

TEST(RadiographyWindow, LayoutMenuAndStaticScene)
{
    // Design points of the static scene and what shows there.
    struct Spot {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    constexpr Spot scene[] = {
        {75, 250, kGlass, "bulb"},
        {40, 250, kWindow, "left of the bulb"},
        {50, 250, kBlack, "bulb outline"},
        {150, 300, kGlass, "tube"},
        {100, 100, kBlack, "tube wall"},
        {100, 250, kGlass, "tube wall open where the bulb widens"},
        {150, 450, kBlack, "tube bottom"},
        {150, 120, 0x0080FF, "anode stem"},
        {150, 60, 0x0080FF, "cap"},
        {130, 200, 0x5EAEFF, "anode face"},
        {120, 415, 0xFF0000, "filament coil"},
        {115, 450, 0xFF0000, "lead"},
        {420, 300, 0xC0C0C0, "workpiece"},
        {400, 300, 0x808080, "workpiece outline"},
        {510, 225, kWhite, "cavity"},
        {300, 300, kWindow, "between tube and workpiece"},
    };
    constexpr Spot sheet[] = {
        {75, 200, kWhite, "film sheet"},
        {75, 60, kWindow, "above the sheet"},
        {20, 200, kBlack, "height axis"},
        {75, 320, kBlack, "blackening axis"},
        {30, 150, kWhite, "no profile yet"},
    };
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{800, 600}, Screen{1024, 768}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h);
        EXPECT_EQ(f.Caption(), "Durchstrahlung mit Röntgenstrahlen (schematisch)");
        EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
        EXPECT_EQ((std::array{f.Left(), f.Top(), f.Width(), f.Height()}), (std::array{0, 0, s.w, s.h}));
        EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(),
                  (lk::Rect{f.sx(20), f.sy(10), f.sx(20) + f.sx(575), f.sy(10) + f.sy(500)}));
        EXPECT_EQ(h.box("PaintBoxSchwarz").BoundsRect(),
                  (lk::Rect{f.sx(630), f.sy(10), f.sx(630) + f.sx(150), f.sy(10) + f.sy(400)}));
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC (hidden)", "&Start", "S&topp"}));
        for (const char* t : kTimers) {
            EXPECT_EQ(h.timer(t).Interval(), 1) << t;
            EXPECT_FALSE(h.timer(t).Enabled()) << t;
        }
        EXPECT_EQ(f.FindAs<lk::StatusBar>("StatusBarHilfe")->SimpleText(), "ESC = Abbruch");
        EXPECT_EQ(state().DotR, f.sx(3));
        expectWaveAtStart(f, state().ElecA);
        expectWaveAtStart(f, state().ElecB);

        for (const Spot& p : scene)
            EXPECT_EQ(px(h, f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
        for (const Spot& p : sheet)
            EXPECT_EQ(film(h, f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
        // The workpiece is cut off at the box's right edge, before the film.
        EXPECT_EQ(px(h, h.box("PaintBoxHaupt").Width() - 1, f.sy(300)), 0xC0C0C0u);
        EXPECT_EQ(h.pixel(h.box("PaintBoxHaupt").BoundsRect().right + 2, f.sy(300)), kWindow);
    }
}

// ---------------------------------------------------------------- electrons

// Wave A alone (its timer ticked on its own): the steps of the first dot, the
// tick that starts wave B, the tick (if any) whose wipe clears the dots left at
// the start, and the tick in which the wave reaches the anode.
TEST(RadiographyRun, WaveARisesToTheAnode)
{
    struct Case {
        int w, h;
        std::array<int, 4> firstY; // ElecA.Y[0] at the start and after ticks 1..3
        int waveBTick, waveBY;
        int wipeTick; // 0: never
        int anodeTick;
        std::array<int, 6> anodeY; // electron y where they hit the anode
    };
    const Case cases[] = {
        {800, 600, {395, 383, 371, 359}, 8, 299, 0, 15, {215, 225, 200, 240, 220, 232}},
        {1024, 768, {506, 494, 482, 470}, 11, 374, 3, 19, {278, 290, 259, 309, 284, 299}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        Harness h(ndt::CreateWindows, k.w, k.h);
        lk::Form& f = open(h);
        const BoxPicture scene = grabBox(h);
        EXPECT_EQ(px(h, f.sx(125), f.sy(395)), kGlass);
        ASSERT_TRUE(h.choose("&Start"));
        EXPECT_TRUE(h.timer("TimerKathode1").Enabled());
        EXPECT_FALSE(h.timer("TimerKathode2").Enabled());
        EXPECT_EQ(state().ElecA.Y[0], k.firstY[0]);

        int waveBTick = 0, wipeTick = 0, anodeTick = 0;
        for (int tick = 1; tick <= k.anodeTick; ++tick) {
            const auto before = state().ElecA;
            ASSERT_EQ(h.tick("TimerKathode1"), 1);
            const auto after = state().ElecA;
            if (tick <= 3) {
                EXPECT_EQ(after.Y[0], k.firstY[static_cast<size_t>(tick)]) << "tick " << tick;
            }
            if (!waveBTick && h.timer("TimerKathode2").Enabled()) {
                waveBTick = tick;
                EXPECT_EQ(after.Y[0], k.waveBY);
            }
            // The first tick leaves the dots at the start; the wipe restores the glass.
            if (tick == 1) {
                EXPECT_NE(px(h, f.sx(125), f.sy(395)), kGlass);
            }
            if (!wipeTick && px(h, f.sx(125), f.sy(395)) == kGlass)
                wipeTick = tick;
            if (h.timer("TimerRoentgen1").Enabled()) {
                anodeTick = tick;
                break;
            }
            // Electrons rise straight up; the dot one step back has been erased.
            EXPECT_EQ(after.X, before.X);
            if (tick >= 2) {
                EXPECT_EQ(px(h, before.X[0], before.Y[0]), scene.at(before.X[0], before.Y[0])) << "tick " << tick;
                EXPECT_NE(px(h, after.X[0], after.Y[0]), scene.at(after.X[0], after.Y[0])) << "tick " << tick;
            }
        }
        EXPECT_EQ(waveBTick, k.waveBTick);
        EXPECT_EQ(wipeTick, k.wipeTick);
        EXPECT_EQ(anodeTick, k.anodeTick);

        // At the anode the quanta take the electrons' places (the first three
        // twice), and the wave starts again at the cathode.
        const auto s = state();
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(s.QuantA.X[i], f.sx(125 + 10 * static_cast<int>(i % 6))) << "quantum " << i;
            EXPECT_EQ(s.QuantA.Y[i], k.anodeY[i % 6]) << "quantum " << i;
        }
        expectWaveAtStart(f, s.ElecA);
        EXPECT_FALSE(h.timer("TimerRoentgen2").Enabled());
        // Its last dots stay on the canvas.
        EXPECT_NE(px(h, f.sx(125), k.anodeY[0]), scene.at(f.sx(125), k.anodeY[0]));
    }
}

TEST(RadiographyRun, LabelsAreDrawnByTheTicks)
{
    Harness h(ndt::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({"&Röntgenprüfung", "Durchstrahlung (schematisch)"}));
    auto inkIn = [&](std::uint32_t colour, lk::Rect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += px(h, x, y) == colour;
        return n;
    };
    const lk::Rect electrons{210, 350, 360, 374}, rays{240, 120, 420, 144};
    EXPECT_EQ(inkIn(0xFF0000, electrons), 0);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerKathode1");
    EXPECT_GT(inkIn(0xFF0000, electrons), 100);
    h.tick("TimerKathode1", 14);
    ASSERT_TRUE(h.timer("TimerRoentgen1").Enabled());
    EXPECT_EQ(inkIn(0x0000FF, rays), 0);
    h.tick("TimerRoentgen1");
    EXPECT_GT(inkIn(0x0000FF, rays), 100);
}

// ---------------------------------------------------------------- quanta

// Both fans step 32 to 36 pixels to the right per tick, whatever the screen.
TEST(RadiographyRun, QuantaFanOutByFixedPixelSteps)
{
    constexpr std::array<int, 9> stepAX{35, 33, 36, 32, 33, 34, 33, 36, 32}, stepAY{3, 1, 0, 0, -1, -3, -5, 5, -4};
    constexpr std::array<int, 9> stepBX{34, 32, 33, 36, 33, 35, 33, 36, 32}, stepBY{2, 1, 0, 0, -1, -2, -6, 5, -3};
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{800, 600}, Screen{1024, 768}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        open(h);
        ASSERT_TRUE(h.choose("&Start"));
        // Both waves run until wave B has released its quanta too.
        int rounds = 0;
        while (!h.timer("TimerRoentgen2").Enabled() && rounds < 100) {
            round(h);
            ++rounds;
        }
        ASSERT_TRUE(h.timer("TimerRoentgen1").Enabled());
        ASSERT_TRUE(h.timer("TimerRoentgen2").Enabled());
        for (int t = 0; t < 3; ++t) {
            const auto before = state();
            h.tick("TimerRoentgen1");
            h.tick("TimerRoentgen2");
            const auto after = state();
            for (size_t i = 0; i < 9; ++i) {
                if (before.QuantA.X[0] < h.top().sx(650)) {
                    EXPECT_EQ(after.QuantA.X[i] - before.QuantA.X[i], stepAX[i]) << "A " << i;
                    EXPECT_EQ(after.QuantA.Y[i] - before.QuantA.Y[i], stepAY[i]) << "A " << i;
                }
                EXPECT_EQ(after.QuantB.X[i] - before.QuantB.X[i], stepBX[i]) << "B " << i;
                EXPECT_EQ(after.QuantB.Y[i] - before.QuantB.Y[i], stepBY[i]) << "B " << i;
            }
        }
        // Wave B's fan flies out to sx(650) and then stops.
        int ticks = 0;
        while (state().QuantB.X[0] < h.top().sx(650) && ticks < 100)
            ticks += h.tick("TimerRoentgen2");
        const auto stopped = state().QuantB;
        h.tick("TimerRoentgen2", 5);
        EXPECT_EQ(state().QuantB.X, stopped.X);
        EXPECT_TRUE(h.timer("TimerRoentgen2").Enabled());
    }
}

// The film profile appears in the tick that carries the first fan past sx(600),
// and stays (drawn again at every tick) while the waves go on.
TEST(RadiographyRun, FilmProfileOnceTheQuantaArePast600)
{
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{800, 600}, Screen{1024, 768}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        int rounds = 0;
        for (; rounds < 100; ++rounds) {
            const bool wasShort = state().QuantA.X[0] < f.sx(600);
            round(h);
            if (h.timer("TimerRoentgen1").Enabled() && state().QuantA.X[0] >= f.sx(600)) {
                EXPECT_TRUE(wasShort);
                break;
            }
            ASSERT_EQ(film(h, f.sx(30), f.sy(150)), kWhite) << "round " << rounds;
        }
        ASSERT_LT(rounds, 100);
        // The fan left the anode at sx(125) and steps 35 pixels: the first x past sx(600).
        const int x0 = state().QuantA.X[0];
        EXPECT_GE(x0, f.sx(600));
        EXPECT_LT(x0, f.sx(600) + 35);
        EXPECT_EQ((x0 - f.sx(125)) % 35, 0);

        // The profile: 2 pixels wide, bulging to x 80 at the cavity's height.
        for (int y : {120, 150, 200, 260, 299})
            EXPECT_EQ(film(h, f.sx(30), f.sy(y)), kBlack) << y;
        int width = 0;
        for (int x = f.sx(30) - 3; x <= f.sx(30) + 3; ++x)
            width += film(h, x, f.sy(150)) == kBlack;
        EXPECT_EQ(width, 2);
        EXPECT_EQ(film(h, f.sx(80), f.sy(225)), kBlack);
        EXPECT_EQ(film(h, f.sx(55), f.sy(225)), kWhite);
        EXPECT_EQ(film(h, f.sx(30), f.sy(225)), kWhite);
        EXPECT_EQ(film(h, f.sx(30), f.sy(115)), kWhite);
        EXPECT_EQ(film(h, f.sx(30), f.sy(305)), kWhite);

        // Many rounds later the profile still stands.
        for (int i = 0; i < 40; ++i)
            round(h);
        EXPECT_EQ(film(h, f.sx(80), f.sy(225)), kBlack);
    }
}

// ---------------------------------------------------------------- commands

TEST(RadiographyCommands, StartWhileRunningResetsTheWavesWithoutErasing)
{
    Harness h(ndt::CreateWindows, 800, 600);
    lk::Form& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    for (int i = 0; i < 25; ++i)
        round(h);
    for (const char* t : kTimers)
        ASSERT_TRUE(h.timer(t).Enabled()) << t;
    const auto running = state();
    ASSERT_NE(running.ElecA.Y[0], f.sy(395));
    ASSERT_NE(running.ElecB.Y[0], f.sy(395));
    const auto picture = grab(h);

    ASSERT_TRUE(h.choose("&Start"));
    const auto s = state();
    EXPECT_EQ(s.DotR, f.sx(3));
    expectWaveAtStart(f, s.ElecA);
    expectWaveAtStart(f, s.ElecB);
    EXPECT_EQ(s.QuantA.X, running.QuantA.X); // quanta fly on
    EXPECT_EQ(grab(h), picture);              // nothing repainted or erased
    for (const char* t : kTimers)
        EXPECT_TRUE(h.timer(t).Enabled()) << t;
    EXPECT_TRUE(h.item("&Start")->Enabled());
}

TEST(RadiographyCommands, StoppShowsTheStaticSceneAgain)
{
    Harness h(ndt::CreateWindows, 800, 600);
    lk::Form& f = open(h);
    const auto scene = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    for (int i = 0; i < 40; ++i)
        round(h);
    ASSERT_EQ(film(h, f.sx(80), f.sy(225)), kBlack);
    ASSERT_NE(grab(h), scene);
    const auto running = state();

    ASSERT_TRUE(h.choose("S&topp"));
    EXPECT_FALSE(anyTimerRunning(h));
    EXPECT_EQ(grab(h), scene); // dots, labels and profile are gone
    EXPECT_EQ(state().ElecA.Y, running.ElecA.Y);
    EXPECT_EQ(state().QuantA.X, running.QuantA.X);

    // "&Start" again runs from the cathode.
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerKathode1");
    EXPECT_EQ(state().ElecA.Y[0], 383);
}

TEST(RadiographyCommands, ClosingStopsEveryTimer)
{
    Harness h(ndt::CreateWindows, 800, 600);
    lk::Form& f = open(h);
    const auto scene = grab(h);
    ASSERT_TRUE(h.choose("&Start"));
    for (int i = 0; i < 40; ++i)
        round(h);
    ASSERT_TRUE(anyTimerRunning(h));
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormStart");
    for (const char* t : kTimers)
        EXPECT_FALSE(f.FindAs<lk::Timer>(t)->Enabled()) << t;

    open(h);
    EXPECT_FALSE(anyTimerRunning(h));
    EXPECT_EQ(grab(h), scene);
}

} // namespace
