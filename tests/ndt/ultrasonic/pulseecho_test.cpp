// SPDX-License-Identifier: GPL-3.0-or-later
// The two pulse-echo lessons: static scene, the run of the sound pulse with
// its echoes and traces on the screen, restarts and closing.
#include "harness/harness.h"
#include "ndt/program.h"
#include "ndt/ultrasonic/TFormUS1.h"
#include "ndt/ultrasonic/TFormUS2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;

constexpr std::uint32_t kWindow = 0xAAFF7F;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kGray = 0x808080;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kTrace = 0x80FF80;
constexpr std::uint32_t kFlaw = 0x1B1D1B;

struct Lesson {
    const char* menu;
    const char* className;
    const char* caption;
    int boxWidth; // design units
};
const Lesson kSound{"Impuls-Echo-Verfahren: Ohne Fehler", "TFormUS1",
                    "Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler", 780};
const Lesson kFlawed{"Impuls-Echo-Verfahren: Mit Fehler", "TFormUS2",
                     "Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler", 788};

lk::Form& open(Harness& h, const Lesson& l)
{
    EXPECT_TRUE(h.choose({"&Ultraschallprüfung", l.menu}));
    EXPECT_EQ(h.top().ClassName(), l.className);
    return h.top();
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// The paint box as shown.
lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt"); }

struct State {
    int DotRadius, PulseX, EchoX, FlawPulseX, FlawEchoX, TraceLength;
    std::array<int, 9> RowY;
};
State state(const Lesson& l)
{
    if (std::string(l.className) == "TFormUS1") {
        const auto& s = lk::Application::Current()->Get<ndt::TFormUS1>().Step;
        return {s.DotRadius, s.PulseX, s.EchoX, 0, 0, s.TraceLength, s.RowY};
    }
    const auto& s = lk::Application::Current()->Get<ndt::TFormUS2>().Step;
    return {s.DotRadius, s.PulseX, s.EchoX, s.FlawPulseX, s.FlawEchoX, s.TraceLength, s.RowY};
}

void expectStartValues(const lk::Form& f, const Lesson& l)
{
    const State s = state(l);
    EXPECT_EQ(s.DotRadius, f.sx(5));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s.RowY[static_cast<size_t>(i)], f.sy(220 + 20 * i)) << "row " << i;
    EXPECT_EQ(s.PulseX, f.sx(90));
    EXPECT_EQ(s.EchoX, f.sx(490));
    if (std::string(l.className) == "TFormUS2") {
        EXPECT_EQ(s.FlawPulseX, f.sx(90));
        EXPECT_EQ(s.FlawEchoX, f.sx(325));
    }
    EXPECT_EQ(s.TraceLength, 0);
}

// A peak on the screen with its tip at (tipX, tipY) and its feet at footLeft
// and footRight on the base line: its highest pixels are at the tip (the pen
// reaches `pen` pixels beyond the point), and every row down to the base line
// has trace pixels, all between the feet.
void expectPeak(Harness& h, int tipX, int tipY, int footLeft, int footRight, int baseY, int pen = 1)
{
    const int left = footLeft - 8, right = footRight + 8;
    int top = -1;
    for (int y = tipY - 10; y < baseY && top < 0; ++y)
        for (int x = left; x <= right; ++x)
            if (px(h, x, y) == kTrace)
                top = y;
    EXPECT_TRUE(top >= tipY - pen && top <= tipY) << "top row " << top;
    EXPECT_EQ(px(h, tipX, tipY), kTrace) << "tip";
    for (int y = tipY; y < baseY - pen; ++y) {
        int ink = 0;
        for (int x = left; x <= right; ++x)
            if (px(h, x, y) == kTrace) {
                ++ink;
                EXPECT_TRUE(x >= footLeft - pen && x <= footRight + pen) << "beside the peak at " << x << "," << y;
            }
        EXPECT_GT(ink, 0) << "gap in the peak at row " << y;
    }
}

// ---------------------------------------------------------------- window

TEST(PulseEchoWindow, LayoutMenuAndStaticScene)
{
    // Design points of the static scene and what shows there.
    struct Spot {
        int x, y;
        std::uint32_t sound, flawed;
        const char* what;
    };
    constexpr Spot spots[] = {
        {300, 300, kSilver, kSilver, "workpiece"},
        {300, 460, kSilver, kSilver, "workpiece, below the beam"},
        {100, 300, kBlack, kBlack, "workpiece outline"},
        {300, 140, kBlack, kBlack, "dimension line"},
        {25, 300, 0x00BBBB, 0x00BBBB, "probe housing"},
        {25, 230, kWindow, kWindow, "window colour above the housing"},
        {70, 300, 0x008080, 0x008080, "probe"},
        {97, 300, 0x7E6001, 0x7E6001, "couplant"},
        {510, 300, kWindow, kWindow, "window colour between workpiece and screen"},
        {521, 300, kBlack, kBlack, "screen bezel"},
        {560, 210, kGray, kGray, "screen"},
        {550, 210, kBlack, kBlack, "vertical grid line"},
        {560, 400, kBlack, kBlack, "horizontal grid line"},
        {328, 300, kSilver, kFlaw, "flaw"},
    };
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{800, 600}, Screen{1024, 768}}) {
        for (const Lesson* l : {&kSound, &kFlawed}) {
            SCOPED_TRACE(std::string(l->className) + " at " + std::to_string(s.w));
            Harness h(ndt::CreateWindows, s.w, s.h);
            lk::Form& f = open(h, *l);
            EXPECT_EQ(f.Caption(), l->caption);
            EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
            EXPECT_EQ((std::array{f.Left(), f.Top(), f.Width(), f.Height()}), (std::array{0, 0, s.w, s.h}));
            EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{5, 5, 5 + f.sx(l->boxWidth), 5 + f.sy(500)}));
            std::vector<std::string> menu;
            for (auto* m : f.MenuItems())
                menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
            EXPECT_EQ(menu, (std::vector<std::string>{"&Ende", "ESC (hidden)", "&Impuls"}));
            EXPECT_TRUE(h.item("&Impuls")->Enabled());
            EXPECT_EQ(h.timer("TimerImpuls").Interval(), 50);
            EXPECT_FALSE(h.timer("TimerImpuls").Enabled());
            EXPECT_EQ(f.FindAs<lk::StatusBar>("StatusBarHilfe")->SimpleText(), "ESC = Abbruch");
            expectStartValues(f, *l);
            for (const auto& p : spots)
                EXPECT_EQ(px(h, f.sx(p.x), f.sy(p.y)), l == &kSound ? p.sound : p.flawed) << p.what;
        }
    }
}

TEST(PulseEchoWindow, HeadingsOfTheSoundWorkpieceAreLarger)
{
    // The rightmost glyph pixel of " Oszillographenschirm ": 18 units high in
    // the first window, 14 in the second.
    auto inkEnd = [](const Lesson& l) {
        Harness h(ndt::CreateWindows, 800, 600);
        open(h, l);
        int right = 0;
        for (int y = 120; y < 150; ++y)
            for (int x = 550; x < 780; ++x)
                if (px(h, x, y) == kBlack)
                    right = std::max(right, x);
        return right;
    };
    const int sound = inkEnd(kSound), flawed = inkEnd(kFlawed);
    EXPECT_GT(flawed, 650);
    EXPECT_GT(sound, flawed + 20);
}

// ---------------------------------------------------------------- runs

TEST(PulseEchoRun, SoundWorkpieceAt800x600)
{
    Harness h(ndt::CreateWindows, 800, 600);
    open(h, kSound);
    const lk::test::Pixels scene = grab(h);
    ASSERT_TRUE(h.choose("&Impuls"));

    // "&Impuls" stays usable until the pulse leaves the probe in tick 3 (x 102).
    EXPECT_EQ(h.tick("TimerImpuls", 2), 2);
    EXPECT_TRUE(h.item("&Impuls")->Enabled());
    h.tick("TimerImpuls");
    EXPECT_FALSE(h.item("&Impuls")->Enabled());
    EXPECT_EQ(state(kSound).PulseX, 102);

    // Mid-run: the time base has grown one pixel per tick from x 552.
    h.tick("TimerImpuls", 47);
    EXPECT_EQ(state(kSound).TraceLength, 50);
    for (int x = 552; x <= 601; ++x)
        EXPECT_EQ(px(h, x, 400), kTrace) << x;
    EXPECT_EQ(px(h, 604, 401), kGray);
    EXPECT_EQ(px(h, 604, 400), kBlack); // grid line not yet covered

    // 100 ticks out (90 to 490), 99 back (490 to 94); tick 100 does both.
    EXPECT_EQ(h.tick("TimerImpuls", 1000), 148);
    const State s = state(kSound);
    EXPECT_EQ(s.PulseX, 490);
    EXPECT_EQ(s.EchoX, 94);
    EXPECT_EQ(s.TraceLength, 199);
    EXPECT_FALSE(h.timer("TimerImpuls").Enabled());
    EXPECT_TRUE(h.item("&Impuls")->Enabled());

    // The time base from 552 to 750, and the echo peak at 748 to 752 up to 240.
    for (int x = 552; x <= 750; ++x)
        EXPECT_EQ(px(h, x, 400), kTrace) << x;
    EXPECT_EQ(px(h, 533, 400), kBlack); // bezel left of the transmitted signal
    expectPeak(h, 750, 240, 748, 752, 400);
    EXPECT_EQ(px(h, 550, 240), kTrace); // transmitted signal
    EXPECT_EQ(px(h, 640, 245), kGray);  // nothing between the peaks
    EXPECT_EQ(px(h, 650, 200), 0xFFFFFF); // the thickness bar on the screen

    // The dots left nothing behind: probe, couplant and workpiece are as at the start.
    EXPECT_EQ(differences(scene, grab(h), {100, 100, 500, 500}), 0);
    EXPECT_EQ(differences(scene, grab(h), {0, 195, 100, 500}), 0);

    // A repaint wipes every increment.
    h.repaint();
    EXPECT_EQ(differences(scene, grab(h)), 0);
}

TEST(PulseEchoRun, FlawedWorkpieceAt800x600)
{
    Harness h(ndt::CreateWindows, 800, 600);
    open(h, kFlawed);
    const lk::test::Pixels scene = grab(h);
    ASSERT_TRUE(h.choose("&Impuls"));

    // The middle rows reach the flaw in tick 59 (x 326) and turn back.
    h.tick("TimerImpuls", 58);
    EXPECT_EQ(state(kFlawed).FlawPulseX, 322);
    EXPECT_EQ(state(kFlawed).FlawEchoX, 325);
    h.tick("TimerImpuls");
    EXPECT_EQ(state(kFlawed).FlawPulseX, 326);
    EXPECT_EQ(state(kFlawed).FlawEchoX, 321);

    // The echo's dots cross the flaw's left edge; the flaw is painted again
    // in ticks 61 to 65, so it stands whole afterwards.
    h.tick("TimerImpuls", 3);
    const lk::test::Pixels afterRepair = grab(h);
    const lk::Rect flaw{319, 265, 337, 335};
    for (int y = flaw.top + 2; y < flaw.bottom - 2; ++y)
        EXPECT_EQ(afterRepair.at(328, y), kFlaw) << y;
    EXPECT_EQ(differences(scene, afterRepair, {319, 290, 337, 310}), 0);

    // The flaw echo returns in tick 116 (x 93) with 117 pixels of time base:
    // peak at 671 to 675 up to 300, label wiped, middle pulse parked.
    h.tick("TimerImpuls", 53);
    EXPECT_EQ(state(kFlawed).FlawEchoX, 97);
    EXPECT_EQ(state(kFlawed).FlawPulseX, 326);
    h.tick("TimerImpuls");
    EXPECT_EQ(state(kFlawed).TraceLength, 117);
    EXPECT_EQ(state(kFlawed).FlawPulseX, -1000000);
    EXPECT_EQ(state(kFlawed).FlawEchoX, 1000000);
    expectPeak(h, 673, 300, 671, 675, 400);
    for (int y = 150; y < 250; ++y)
        for (int x = 150; x < 300; ++x)
            ASSERT_EQ(px(h, x, y), kSilver) << "label not wiped at " << x << "," << y;

    // The back-wall echo ends the run in tick 198, as without the flaw.
    EXPECT_EQ(h.tick("TimerImpuls", 1000), 82);
    EXPECT_EQ(state(kFlawed).TraceLength, 199);
    EXPECT_FALSE(h.timer("TimerImpuls").Enabled());
    EXPECT_TRUE(h.item("&Impuls")->Enabled());
    expectPeak(h, 750, 240, 748, 752, 400);
    expectPeak(h, 673, 300, 671, 675, 400);
    EXPECT_EQ(px(h, 612, 225), 0xFFFFFF); // the flaw depth bar on the screen
    EXPECT_EQ(px(h, 200, 245), kBlack);   // and on the workpiece

    // Workpiece and flaw are clean, apart from the flaw depth dimension.
    EXPECT_EQ(differences(scene, grab(h), {100, 100, 500, 500}, {100, 225, 329, 266}), 0);
    EXPECT_EQ(differences(scene, grab(h), {0, 195, 100, 500}), 0);
    h.repaint();
    EXPECT_EQ(differences(scene, grab(h)), 0);
}

TEST(PulseEchoRun, DotsStepFourPixelsOnEveryScreen)
{
    // At 1024 x 768 the pulse runs 115 to 627 in 128 ticks and back to 119 in
    // 127; tick 128 does both, so the run ends in tick 254 with 255 pixels of
    // time base (from sx(552) = 707).
    for (const Lesson* l : {&kSound, &kFlawed}) {
        SCOPED_TRACE(l->className);
        Harness h(ndt::CreateWindows, 1024, 768);
        lk::Form& f = open(h, *l);
        ASSERT_TRUE(h.choose("&Impuls"));
        int ticks = 0;
        if (l == &kFlawed) {
            // The flaw echo: out 115 to 419 in 76 ticks, back to 120 in tick 149.
            while (state(*l).FlawEchoX != 1000000 && ticks < 1000)
                ticks += h.tick("TimerImpuls");
            EXPECT_EQ(ticks, 149);
            EXPECT_EQ(state(*l).TraceLength, 150);
            auto at = [&](int x) { return lk::Round(f.ScaleX * x + 150); };
            expectPeak(h, at(556), f.sy(300), at(554), at(558), f.sy(400), 2);
        }
        ticks += h.tick("TimerImpuls", 1000);
        EXPECT_EQ(ticks, 254);
        EXPECT_EQ(state(*l).PulseX, 627);
        EXPECT_EQ(state(*l).EchoX, 119);
        EXPECT_EQ(state(*l).TraceLength, 255);
        for (int x = 707; x <= 707 + 253; ++x)
            EXPECT_EQ(px(h, x, f.sy(400)), kTrace) << x;
        auto at = [&](int x) { return lk::Round(f.ScaleX * x + 255); };
        expectPeak(h, at(551), f.sy(240), at(549), at(553), f.sy(400), 2);
        EXPECT_TRUE(h.item("&Impuls")->Enabled());
    }
}

TEST(PulseEchoRun, ImpulsInTheFirstTwoTicksRestarts)
{
    for (const Lesson* l : {&kSound, &kFlawed}) {
        for (int ticks : {1, 2}) {
            SCOPED_TRACE(std::string(l->className) + " after tick " + std::to_string(ticks));
            Harness h(ndt::CreateWindows, 800, 600);
            lk::Form& f = open(h, *l);
            const lk::test::Pixels scene = grab(h);
            ASSERT_TRUE(h.choose("&Impuls"));
            h.tick("TimerImpuls", ticks);
            ASSERT_TRUE(h.choose("&Impuls"));
            expectStartValues(f, *l);
            EXPECT_TRUE(h.timer("TimerImpuls").Enabled());
            EXPECT_EQ(differences(scene, grab(h)), 0); // no dots of the first run
            h.tick("TimerImpuls");
            EXPECT_EQ(state(*l).PulseX, 94);
            EXPECT_EQ(state(*l).TraceLength, 1);
        }
    }
}

TEST(PulseEchoRun, ClosingDuringARunStopsIt)
{
    for (const Lesson* l : {&kSound, &kFlawed}) {
        SCOPED_TRACE(l->className);
        Harness h(ndt::CreateWindows, 800, 600);
        lk::Form& f = open(h, *l);
        const lk::test::Pixels scene = grab(h);
        ASSERT_TRUE(h.choose("&Impuls"));
        h.tick("TimerImpuls", 120);
        h.esc();
        EXPECT_EQ(h.top().ClassName(), "TFormStart");
        EXPECT_FALSE(f.FindAs<lk::Timer>("TimerImpuls")->Enabled());
        EXPECT_TRUE(f.FindAs<lk::MenuItem>("NeuerImpuls1")->Enabled());
        expectStartValues(f, *l);

        open(h, *l);
        EXPECT_EQ(differences(scene, grab(h)), 0);
        EXPECT_TRUE(h.item("&Impuls")->Enabled());
        EXPECT_FALSE(h.timer("TimerImpuls").Enabled());
    }
}

} // namespace
