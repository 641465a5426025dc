// SPDX-License-Identifier: GPL-3.0-or-later
// The fatigue introduction: the loading-case lesson's typed stresses (accepted,
// ignored as too large, or reported as not a number, and never disturbing a
// running trace), its range labels and sine trace; the text page and the
// fracture picture. The integer conversion under random input is the
// libFuzzer target tests/fuzz/loadingpair_fuzz.cpp.
#include "harness/harness.h"
#include "mechanical/fatigue/TFormDauer1.h"
#include "mechanical/fatigue/TFormDauerText.h"
#include "mechanical/fatigue/TFormDauerbild.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using mechanical::FitLoading;
using mechanical::Loading;
using mechanical::RangeLabels;
using mechanical::TFormDauer1;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

const char* const kTension = " Beanspruchung im Zugschwellbereich ";
const char* const kCompression = " Beanspruchung im Druckschwellbereich ";
const char* const kAlternating = " Beanspruchung im Wechselbereich ";
const char* const kPure = " Reine Wechselbeanspruchung ";

TEST(LoadingCases, FitAndRanges)
{
    struct Case {
        int amplitude, mean; // typed, N/mm²
        bool fits;
        Loading load;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {200, 0, true, {100, 0, 100}, {kPure}},
        {100, 300, true, {50, 150, 200}, {kTension}},
        {100, -300, true, {50, -150, 200}, {kCompression}},
        {300, 100, true, {150, 50, 200}, {kAlternating}},
        {100, 100, true, {50, 50, 100}, {kTension}},   // minimum stress exactly zero
        {0, 0, true, {0, 0, 0}, {kTension, kCompression, kPure}},
        {201, -201, true, {100, -100, 200}, {kCompression}}, // div 2 truncates towards zero
        {-100, 0, true, {50, 0, 50}, {kPure}},         // a negative amplitude is its magnitude
        {-60, 100, true, {30, 50, 80}, {kTension}},
        {400, 0, true, {200, 0, 200}, {kPure}},        // the plot's edge
        {401, 1, true, {200, 0, 200}, {kPure}},
        {402, 0, false, {}, {}},
        {400, 100, false, {}, {}},
        {-400, 800, false, {}, {}},
        {0, 802, false, {}, {}},
        {2147483647, 0, false, {}, {}},
        {0, -2147483647 - 1, false, {}, {}},
        {-2147483647 - 1, -2147483647 - 1, false, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.amplitude) + " / " + std::to_string(k.mean));
        const auto load = FitLoading(k.amplitude, k.mean);
        ASSERT_EQ(load.has_value(), k.fits);
        if (!load)
            continue;
        EXPECT_EQ(*load, k.load);
        const auto labels = RangeLabels(*load);
        ASSERT_EQ(labels.size(), k.labels.size());
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_STREQ(labels[i], k.labels[i]);
    }
}

TFormDauer1& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Dauerschwingversuch", "Belastungsfälle"}));
    EXPECT_EQ(h.top().ClassName(), "TFormDauer1");
    return h.form<TFormDauer1>();
}

void type(TFormDauer1& f, const std::string& amplitude, const std::string& mean)
{
    f.EditAmpli.SetText(amplitude);
    f.EditMitte.SetText(mean);
    f.ButtonStart.Click();
}

// Red label ground under (370, 460).
int labelPixels(Harness& h) { return h.grabBox("PaintBoxHaupt", {370, 460, 740, 482}).count(kRed); }

TEST(LoadingCases, LayoutAndDiagram)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauer1& f = open(h);
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{23, 30, 773, 530}));
    EXPECT_EQ(f.ButtonStart.BoundsRect(), (lk::Rect{703, 32, 763, 57}));
    EXPECT_EQ(f.EditMitte.BoundsRect(), (lk::Rect{553, 32, 613, 57}));
    EXPECT_EQ(f.EditAmpli.BoundsRect(), (lk::Rect{343, 32, 403, 57}));
    EXPECT_EQ(f.EditAmpli.Text(), "0");
    EXPECT_EQ(f.EditMitte.Text(), "0");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 28), 0x01D9FFu); // top bar below the outlined part
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 100, 120), kWhite);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 100, 150), 0x808080u); // grid
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 400, 251), 0x808080u); // time axis, 3 pixels
    EXPECT_EQ(labelPixels(h), 0);
}

// Every typed pair: accepted (labels written, trace running with the new
// load), ignored because the wave would leave the plot, or reported in the
// error box with the first text that is not a 32-bit integer. Each pair is
// typed twice: into an idle lesson, and while a trace of 200 / 0 runs, which
// a rejected pair must leave exactly as it was. On a German desktop, where
// the users are.
TEST(LoadingCases, TypedPairs)
{
    lk::test::ScopedLocale german("de_DE.UTF-8");
    enum Outcome { Accepted, Ignored, Error };
    struct Case {
        const char* amplitude;
        const char* mean;
        Outcome outcome;
        Loading load;           // when accepted
        const char* bad = "";   // the text the error box names
    };
    const Case cases[] = {
        {"100", "0", Accepted, {50, 0, 50}},
        {" -50 ", "0", Accepted, {25, 0, 25}},
        {"201", "0", Accepted, {100, 0, 100}},
        {"+100", " 300", Accepted, {50, 150, 200}},
        {"400", "100", Ignored, {}},
        {"-400", "800", Ignored, {}},
        {"2147483647", "0", Ignored, {}},
        {"0", "-2147483648", Ignored, {}},
        {"2147483648", "0", Error, {}, "2147483648"},
        {"100.5", "0", Error, {}, "100.5"},
        {"100,5", "0", Error, {}, "100,5"},
        {"1e2", "0", Error, {}, "1e2"},
        {"12x", "0", Error, {}, "12x"},
        {"1.000", "0", Error, {}, "1.000"},
        {"", "0", Error, {}, ""},
        {"%s", "0", Error, {}, "%s"},
        {"0x10", "0", Error, {}, "0x10"},
        {"100", "abc", Error, {}, "abc"},
        {"<b>1</b>", "zwei", Error, {}, "<b>1</b>"}, // the first bad text is named
        {"500", "x", Error, {}, "x"},                // not a number beats too large
    };
    for (bool running : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(running ? "running, " : "idle, ") + "'" + k.amplitude + "' / '" + k.mean + "'");
            Harness h(mechanical::CreateWindows, 800, 600);
            TFormDauer1& f = open(h);
            if (running) {
                type(f, "200", "0");
                ASSERT_EQ(h.tick("TimerSchwing", 10), 10);
            }
            const TFormDauer1::Steps before = f.Step;
            const bool timerBefore = f.TimerSchwing.Enabled();
            const auto picture = h.grabBox("PaintBoxHaupt");
            const size_t errorsBefore = h.errors().size();

            type(f, k.amplitude, k.mean);

            if (k.outcome == Error) {
                ASSERT_EQ(h.errors().size(), errorsBefore + 1);
                EXPECT_EQ(h.errors().back(), std::string("'") + k.bad + "' ist kein gültiger Integerwert");
            } else {
                EXPECT_EQ(h.errors().size(), errorsBefore);
            }
            if (k.outcome == Accepted) {
                EXPECT_EQ(f.Step.Load, k.load);
                EXPECT_EQ(f.Step.SignalX, before.SignalX); // the trace goes on from where it is
                EXPECT_TRUE(f.TimerSchwing.Enabled());
                EXPECT_GT(labelPixels(h), 100);
            } else {
                EXPECT_EQ(f.Step, before);
                EXPECT_EQ(f.TimerSchwing.Enabled(), timerBefore);
                EXPECT_EQ(h.grabBox("PaintBoxHaupt"), picture);
            }
            if (running && k.outcome != Accepted) {
                // The trace keeps its own load: the next segment stays within 100 pixels.
                h.tick("TimerSchwing", 6);
                EXPECT_EQ(f.Step.Load, (Loading{100, 0, 100}));
                EXPECT_LE(f.Step.SignalValue, 100.0f);
                EXPECT_GE(f.Step.SignalValue, -100.0f);
            }
        }
    }
}

// 200 / 0: a wave between y = 150 and 350, 2 pixels a tick from x = 32 to 700,
// then the timer stops; "&Neu" wipes it and resets fields and state.
TEST(LoadingCases, TraceRunsToTheEndAndNeuResets)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauer1& f = open(h);
    type(f, "200", "0");
    EXPECT_EQ(h.tickUntilStopped("TimerSchwing"), 334);
    EXPECT_EQ(f.Step.SignalX, TFormDauer1::kEndX);

    const auto wave = h.grabBox("PaintBoxHaupt", {30, 140, 710, 360});
    int top = 360, bottom = 0, right = 0;
    for (int y = 140; y < 360; ++y)
        for (int x = 30; x < 710; ++x)
            if (wave.at(x, y) == kRed) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    EXPECT_NEAR(top, 150, 2);
    EXPECT_NEAR(bottom, 350, 2);
    EXPECT_NEAR(right, 700, 2);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 33, 250), kRed); // the wave starts on the axis

    // A later "&Start" takes its values but draws nothing more.
    type(f, "100", "0");
    EXPECT_EQ(h.tick("TimerSchwing", 5), 1);
    EXPECT_EQ(f.Step.SignalX, TFormDauer1::kEndX);

    f.EditAmpli.SetText("300");
    ASSERT_TRUE(h.choose("&Neu"));
    EXPECT_EQ(f.Step, TFormDauer1::Steps{});
    EXPECT_EQ(f.EditAmpli.Text(), "0");
    EXPECT_EQ(f.EditMitte.Text(), "0");
    EXPECT_FALSE(f.TimerSchwing.Enabled());
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {30, 140, 710, 360}).count(kRed), 0);
    EXPECT_EQ(labelPixels(h), 0);
}

// 100 / 300: pulsating tension, the wave between y = 50 and 150 (mean 150
// pixels above the axis); closing mid-trace resets like "&Neu".
TEST(LoadingCases, MeanStressShiftsTheWaveAndClosingResets)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormDauer1& f = open(h);
    type(f, "100", "300");
    h.tick("TimerSchwing", 20);
    const auto band = h.grabBox("PaintBoxHaupt", {30, 40, 80, 160});
    EXPECT_GT(band.count(kRed), 20);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {30, 160, 80, 450}).count(kRed), 0);

    h.esc();
    EXPECT_EQ(f.Step, TFormDauer1::Steps{});
    EXPECT_FALSE(f.TimerSchwing.Enabled());
    EXPECT_EQ(f.EditAmpli.Text(), "0");
    EXPECT_EQ(f.EditMitte.Text(), "0");
}

TEST(LoadingCases, TextPageAndPicture)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose("&Übersicht"));
    ASSERT_TRUE(h.choose({"&Dauerschwingversuch", "Einleitung"}));
    auto& text = h.form<mechanical::TFormDauerText>();
    EXPECT_EQ(text.PaintBoxText.BoundsRect(), (lk::Rect{18, 30, 768, 480}));
    EXPECT_EQ(h.boxPixel("PaintBoxText", 740, 440), 0xFFFABEu);
    for (int y : {20, 50, 80, 110, 140, 190, 220, 250, 280, 330, 360})
        EXPECT_GT(h.grabBox("PaintBoxText", {20, y, 700, y + 18}).count(0x000000), 40) << y;
    EXPECT_EQ(h.grabBox("PaintBoxText", {20, 160, 700, 188}).count(0x000000), 0); // paragraph gap
    h.esc();

    ASSERT_TRUE(h.choose({"&Dauerschwingversuch", "Dauerbruchfläche"}));
    auto& picture = h.form<mechanical::TFormDauerbild>();
    EXPECT_EQ(picture.ImageBild.BoundsRect(), (lk::Rect{0, 0, 800, 450}));
    EXPECT_FALSE(picture.ImageBild.Picture().Empty());
    EXPECT_EQ(h.pixel(600, 480), kWhite); // scale bar
    EXPECT_EQ(h.pixel(540, 476), kWhite);
    EXPECT_GT(h.grab({10, 460, 500, 486}).count(kWhite), 200); // caption
}

} // namespace
