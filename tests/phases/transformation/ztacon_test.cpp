// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the two continuous ZTA diagrams (0.45 % and 0.70 % carbon):
// the typed heating rate, the demonstration's ticks, dots and micrographs,
// the learner's curve, and which controls "&Neu", a repaint and closing free.
#include "harness/harness.h"

#include "phases/heatingrate.h"
#include "phases/program.h"
#include "phases/transformation/TFormZTAcon045.h"
#include "phases/transformation/TFormZTAcon070.h"
#include "phases/ztacon.h"

#include "lessonkit/convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using phases::ztacon::HeatingWindow;

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGold = 0xFFD700,
                        kGreen = 0x008000;

const std::string kMenu = "Zeitabhängige Zustandsänderungen";

HeatingWindow& open(lk::test::Harness& h, bool is045)
{
    EXPECT_TRUE(h.choose({kMenu, is045 ? "Kontinuierliches ZTA-Schaubild (C=0.45%)"
                                       : "Kontinuierliches ZTA-Schaubild (C=0.70%)"}));
    if (is045)
        return h.form<phases::TFormZTAcon045>();
    return h.form<phases::TFormZTAcon070>();
}

// The timers of the demonstration in the order they run.
std::vector<std::string> demoTimers(bool is045)
{
    if (is045)
        return {"TimerLog1", "TimerLog2", "TimerLog3", "TimerAc1", "TimerAc3", "TimerHomo"};
    return {"TimerLog1", "TimerLog2", "TimerLog3", "TimerAc1", "TimerAc3", "TimerAcm", "TimerHomo"};
}

bool anyTimerRunning(lk::test::Harness& h, bool is045)
{
    for (const auto& t : demoTimers(is045))
        if (h.timer(t).Enabled())
            return true;
    return h.timer("TimerVauf").Enabled();
}

void runDemonstration(lk::test::Harness& h, bool is045)
{
    ASSERT_TRUE(h.choose("&Start ZTA-Diagramm"));
    for (const auto& t : demoTimers(is045))
        h.tickUntilStopped(t);
}

// The learner types a text and presses "Start" as a user would.
void typeAndStart(lk::test::Harness& h, HeatingWindow& w, const std::string& text)
{
    w.EditVauf.SetText(text);
    ASSERT_TRUE(w.ButtonVauf.Enabled());
    h.click(w.ButtonVauf.Left() + 10, w.ButtonVauf.Top() + 10);
}

// ---------------------------------------------------------------- the typed rate

enum class Outcome { Accepted, Ignored, Error };
struct TypedCase {
    const char* text;
    Outcome outcome;
    float rate = 0;           // when accepted
    const char* written = ""; // when accepted: the text written back
};
const TypedCase kTyped[] = {
    {"2,5", Outcome::Accepted, 2.5f, "2.5"},
    {" 2.5 ", Outcome::Accepted, 2.5f, "2.5"},
    {"+3", Outcome::Accepted, 3.0f, "3"},
    {"1e2", Outcome::Accepted, 100.0f, "100"},
    {"1.6", Outcome::Accepted, 1.6f, "1.6"},
    {"999.9", Outcome::Accepted, 999.9f, "999.9"},
    {"1,6", Outcome::Accepted, 1.6f, "1.6"},
    {"999,9", Outcome::Accepted, 999.9f, "999.9"},
    {"999.99996", Outcome::Accepted, 999.99994f, "999.99994"}, // the largest float below 1000
    {"1.5000001", Outcome::Accepted, 1.5000001f, "1.5000001"}, // the smallest float above 1.5
    {"999.99998", Outcome::Ignored}, // below 1000, but its float is 1000
    {"999.99999", Outcome::Ignored},
    {"1.50000005", Outcome::Ignored}, // above 1.5, but its float is 1.5
    {"1.5", Outcome::Ignored},
    {"1000", Outcome::Ignored},
    {"1e39", Outcome::Ignored}, // a double, far beyond single precision
    {"-1e39", Outcome::Ignored},
    {"1e-400", Outcome::Ignored}, // too small for a double: zero
    {"-5", Outcome::Ignored},
    {"0", Outcome::Ignored},
    {"nan", Outcome::Error},
    {"inf", Outcome::Error},
    {"1e400", Outcome::Error}, // beyond the double range
    {"0x10", Outcome::Error},
    {"2.5x", Outcome::Error},
    {"2.5.", Outcome::Error},
    {"1.000,5", Outcome::Error},
    {"", Outcome::Error},
    {"%s%n", Outcome::Error},
    {"<b>x</b>", Outcome::Error},
};

// The same under the C locale and a German desktop's.
TEST(ZtaHeatingRate, TypedTextsAcceptedIgnoredOrRefused)
{
    for (const char* locale : lk::test::kTestLocales) {
        lk::test::ScopedLocale l(locale);
        for (const TypedCase& k : kTyped) {
            SCOPED_TRACE(std::string(locale) + ": '" + k.text + "'");
            switch (k.outcome) {
            case Outcome::Accepted: {
                const std::optional<float> rate = phases::HeatingRate(k.text);
                ASSERT_TRUE(rate.has_value());
                EXPECT_EQ(*rate, k.rate);
                const std::string written = phases::HeatingRateText(*rate);
                EXPECT_EQ(written, k.written);
                EXPECT_EQ(static_cast<float>(lk::StrToFloat(written)), *rate); // and reads back as the same rate
                break;
            }
            case Outcome::Ignored:
                EXPECT_EQ(phases::HeatingRate(k.text), std::nullopt);
                break;
            case Outcome::Error:
                try {
                    phases::HeatingRate(k.text);
                    ADD_FAILURE() << "accepted";
                } catch (const lk::ConvertError& e) {
                    EXPECT_EQ(std::string(e.what()), std::string("'") + k.text + "' ist kein gültiger Gleitkommawert");
                }
                break;
            }
        }
    }
}

// The same texts typed into the window after a demonstration, on a German
// desktop: the error box names the text and nothing else changes; a number
// out of range starts nothing; an accepted rate starts the learner's curve and
// is written back.
TEST(ZtaHeatingRate, TypedTextsInTheWindow)
{
    lk::test::ScopedLocale german("de_DE.UTF-8");
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    HeatingWindow& w = open(h, true);
    runDemonstration(h, true);
    for (const TypedCase& k : kTyped) {
        SCOPED_TRACE(std::string("'") + k.text + "'");
        h.app().ClearErrorMessages();
        const HeatingWindow::Steps before = w.Step;
        const lk::test::Pixels picture = h.grabBox("PaintBoxHaupt");
        typeAndStart(h, w, k.text);
        switch (k.outcome) {
        case Outcome::Error:
            ASSERT_EQ(h.errors().size(), 1u);
            EXPECT_EQ(h.errors()[0], std::string("'") + k.text + "' ist kein gültiger Gleitkommawert");
            EXPECT_EQ(w.Step.CurveX, before.CurveX);
            EXPECT_EQ(w.Step.CurveY, before.CurveY);
            EXPECT_EQ(w.Step.FrameIndex, before.FrameIndex);
            EXPECT_EQ(w.Step.Rate, before.Rate);
            [[fallthrough]];
        case Outcome::Ignored:
            if (k.outcome == Outcome::Ignored) {
                EXPECT_TRUE(h.errors().empty());
            }
            EXPECT_EQ(w.Step.Rate, before.Rate);
            EXPECT_FALSE(anyTimerRunning(h, true));
            EXPECT_EQ(w.EditVauf.Text(), k.text);
            EXPECT_TRUE(w.ButtonVauf.Enabled());
            EXPECT_TRUE(w.EditVauf.Enabled());
            EXPECT_TRUE(h.item("&Neu")->Enabled());
            EXPECT_EQ(h.grabBox("PaintBoxHaupt"), picture);
            break;
        case Outcome::Accepted:
            EXPECT_TRUE(h.errors().empty());
            EXPECT_TRUE(h.timer("TimerVauf").Enabled());
            EXPECT_EQ(w.Step.Rate, k.rate);
            EXPECT_EQ(w.EditVauf.Text(), k.written);
            EXPECT_FALSE(w.ButtonVauf.Enabled());
            EXPECT_FALSE(w.EditVauf.Enabled());
            EXPECT_FALSE(h.item("&Neu")->Enabled());
            EXPECT_FALSE(h.item("&Start ZTA-Diagramm")->Enabled());
            // Back to the input: the learner's curve and its lines run out.
            h.tickUntilStopped("TimerVauf");
            for (const auto& t : {"TimerAc1", "TimerAc3", "TimerHomo"})
                h.tickUntilStopped(t);
            break;
        }
    }
}

// ---------------------------------------------------------------- the demonstration

struct DotCheck {
    const char* timer;
    int column;      // CurveX after the tick
    int dx, dy;      // the dot's centre relative to (CurveX, round(CurveY))
    std::uint32_t colour;
};
struct DemoCase {
    bool is045;
    std::vector<int> ticks; // per timer of demoTimers()
    int total;
    std::vector<DotCheck> dots;
    std::vector<int> pictureColumns;
};
const DemoCase kDemos[] = {
    {true,
     {256, 66, 43, 66, 70, 67},
     568,
     {{"TimerLog1", 218, 0, 0, kBlue},
      {"TimerLog1", 242, -2, 3, kWhite},
      {"TimerLog2", 162, -2, 0, kBlue},
      {"TimerLog2", 183, -6, 7, kWhite},
      {"TimerLog3", 93, -2, 0, kBlue},
      {"TimerLog3", 111, -6, 8, kWhite}},
     {0, 220, 241}},
    {false,
     {260, 67, 44, 66, 70, 70, 74},
     651,
     {{"TimerLog1", 219, 0, 0, kBlue},
      {"TimerLog1", 232, -3, 3, kWhite},
      {"TimerLog1", 255, -3, 7, kWhite},
      {"TimerLog2", 162, 0, -1, kBlue},
      {"TimerLog2", 174, -4, 2, kWhite},
      {"TimerLog2", 195, -6, 10, kWhite}},
     {0, 220, 232, 254}},
};

// Tick counts of every stage, the dots at their columns, and the micrographs
// drawn by the slowest curve at their columns, one frame after another.
TEST(ZtaDemonstration, TicksDotsAndPictures)
{
    for (const DemoCase& k : kDemos) {
        SCOPED_TRACE(k.is045 ? "0.45" : "0.70");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        HeatingWindow& w = open(h, k.is045);
        ASSERT_TRUE(h.choose("&Start ZTA-Diagramm"));
        EXPECT_FALSE(h.item("&Text Ja/nein")->Enabled());
        EXPECT_FALSE(h.item("&Neu")->Enabled());
        const auto timers = demoTimers(k.is045);
        int total = 0;
        int pictures = 0;
        for (size_t t = 0; t < timers.size(); ++t) {
            SCOPED_TRACE(timers[t]);
            ASSERT_TRUE(h.timer(timers[t]).Enabled());
            int ticks = 0;
            while (h.timer(timers[t]).Enabled() && ticks < 1000) {
                const int column = w.Step.CurveX;
                const bool event = t == 0 && std::count(k.pictureColumns.begin(), k.pictureColumns.end(), column);
                const int frame = w.Step.FrameIndex;
                h.tick(timers[t]);
                ++ticks;
                if (event) {
                    EXPECT_EQ(w.Step.FrameIndex, (column == 0 ? 0 : frame) + 1) << column;
                    ++pictures;
                }
                for (const DotCheck& d : k.dots) {
                    if (timers[t] == d.timer && w.Step.CurveX == d.column && h.timer(timers[t]).Enabled()) {
                        const int y = lk::Round(w.Step.CurveY);
                        EXPECT_EQ(h.boxPixel("PaintBoxLog", d.column + d.dx, y + d.dy), d.colour) << d.column;
                    }
                }
            }
            EXPECT_EQ(ticks, k.ticks[t]);
            total += ticks;
        }
        EXPECT_EQ(total, k.total);
        EXPECT_EQ(pictures, static_cast<int>(k.pictureColumns.size()));
        EXPECT_EQ(w.Step.FrameIndex, static_cast<int>(k.pictureColumns.size()));

        // The input is free, the demonstration stays off until "&Neu".
        EXPECT_TRUE(w.ButtonVauf.Enabled());
        EXPECT_TRUE(w.EditVauf.Enabled());
        EXPECT_TRUE(h.item("&Neu")->Enabled());
        EXPECT_TRUE(h.item("&Text Ja/nein")->Enabled());
        EXPECT_FALSE(h.item("&Start ZTA-Diagramm")->Enabled());
        EXPECT_FALSE(anyTimerRunning(h, k.is045));
    }
}

// The curves and lines are drawn in their colours; the fourth micrograph of
// the 0.70 % window covers the ZTA frame's top edge.
TEST(ZtaDemonstration, CurvesLinesAndTopPicture)
{
    for (bool is045 : {true, false}) {
        SCOPED_TRACE(is045 ? "0.45" : "0.70");
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        open(h, is045);
        const lk::Rect frameTop{650, 19, 740, 21};
        const int edgeBefore = h.grabBox("PaintBoxHaupt", frameTop).count(0x010000);
        EXPECT_GT(edgeBefore, 100);
        runDemonstration(h, is045);
        const lk::test::Pixels overlay = h.grabBox("PaintBoxLog");
        EXPECT_GT(overlay.count(kGreen), 600);   // three heating curves
        EXPECT_GT(overlay.count(kBlack), 500);   // the transformation lines and labels
        EXPECT_GT(overlay.count(0x808080), 100); // the homogeneity line
        const int edgeAfter = h.grabBox("PaintBoxHaupt", frameTop).count(0x010000);
        if (is045) {
            EXPECT_EQ(edgeAfter, edgeBefore);
        } else {
            EXPECT_LT(edgeAfter, edgeBefore - 100);
        }
        // A repaint wipes everything the timers drew.
        h.repaint();
        EXPECT_EQ(h.grabBox("PaintBoxLog").count(kGreen), 0);
    }
}

// ---------------------------------------------------------------- the learner's curve

struct LearnerCase {
    bool is045;
    const char* typed;
    int endX; // CurveX at the curve's end
};
const LearnerCase kLearner[] = {
    {true, "2", 273}, {true, "999", 126}, {false, "2", 276}, {false, "999", 132}, {true, "2.5", 267},
};

// The curve rises by the heating law until it leaves the overlay's upper
// part; then the lines follow and all micrographs appear at once.
TEST(ZtaLearnerCurve, EndsWhereTheLawLeavesTheDiagram)
{
    for (const LearnerCase& k : kLearner) {
        SCOPED_TRACE(std::string(k.is045 ? "0.45 " : "0.70 ") + k.typed);
        lk::test::Harness h(phases::CreateWindows, 800, 600);
        HeatingWindow& w = open(h, k.is045);
        runDemonstration(h, k.is045);
        typeAndStart(h, w, k.typed);
        EXPECT_EQ(w.Step.CurveX, 0);
        EXPECT_EQ(w.Step.FrameIndex, 0);
        EXPECT_EQ(h.grabBox("PaintBoxLog").count(kGreen), 0); // the repaint wiped the demonstration
        // At its end the curve hands CurveX on to the first line, so the
        // end column is the last tick's start plus its step.
        int ticks = 0, lastStart = -1;
        while (h.timer("TimerVauf").Enabled() && ticks < 200) {
            lastStart = w.Step.CurveX;
            h.tick("TimerVauf");
            ++ticks;
        }
        EXPECT_EQ(lastStart + 3, k.endX);
        EXPECT_EQ(ticks, k.endX / 3);
        // The law at the last drawn column lies above the end row, the one before below it.
        const float top = k.is045 ? 77.0f : 53.0f;
        const double c = phases::ztacon::HeatingConstant(w.Step.Rate);
        EXPECT_LT(phases::ztacon::HeatingLaw(197, c, 53, k.endX - 3), top);
        EXPECT_GE(phases::ztacon::HeatingLaw(197, c, 53, k.endX - 6), top);

        EXPECT_TRUE(h.timer("TimerAc1").Enabled());
        EXPECT_EQ(w.Step.FrameIndex, k.is045 ? 3 : 4);
        EXPECT_EQ(w.EditVauf.Text(), k.typed);
        EXPECT_GT(h.grabBox("PaintBoxLog").count(kGreen), 100);
        for (const auto& t : demoTimers(k.is045))
            if (t.rfind("TimerLog", 0) != 0)
                h.tickUntilStopped(t);
        EXPECT_TRUE(w.ButtonVauf.Enabled());
        EXPECT_TRUE(h.item("&Neu")->Enabled());
        EXPECT_FALSE(h.item("&Start ZTA-Diagramm")->Enabled());
    }
}

// ---------------------------------------------------------------- controls across runs

// The input stays off until one demonstration has ended; "&Neu" does not take
// it back; closing during a demonstration leaves "&Neu" off at the next opening.
TEST(ZtaControls, InputNeuAndClosing)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    HeatingWindow& w = open(h, false);
    EXPECT_FALSE(w.ButtonVauf.Enabled());
    EXPECT_FALSE(w.EditVauf.Enabled());
    EXPECT_EQ(w.EditVauf.Text(), "0");
    EXPECT_TRUE(h.item("&Neu")->Enabled());

    // Closed during the demonstration.
    ASSERT_TRUE(h.choose("&Start ZTA-Diagramm"));
    h.tick("TimerLog1", 30);
    h.esc();
    EXPECT_FALSE(w.Showing());
    open(h, false);
    EXPECT_FALSE(anyTimerRunning(h, false));
    EXPECT_FALSE(h.item("&Neu")->Enabled());
    EXPECT_TRUE(h.item("&Start ZTA-Diagramm")->Enabled());
    EXPECT_TRUE(h.item("&Text Ja/nein")->Enabled());
    EXPECT_FALSE(w.ButtonVauf.Enabled());

    // A repaint during a demonstration stops it and frees the command.
    ASSERT_TRUE(h.choose("&Start ZTA-Diagramm"));
    h.tick("TimerLog1", 10);
    h.repaint();
    EXPECT_FALSE(anyTimerRunning(h, false));
    EXPECT_TRUE(h.item("&Start ZTA-Diagramm")->Enabled());
    EXPECT_FALSE(h.item("&Neu")->Enabled());

    runDemonstration(h, false);
    w.EditVauf.SetText("50");
    ASSERT_TRUE(h.choose("&Neu"));
    EXPECT_EQ(w.EditVauf.Text(), "0");
    EXPECT_TRUE(h.item("&Start ZTA-Diagramm")->Enabled());
    EXPECT_TRUE(w.ButtonVauf.Enabled());
    EXPECT_TRUE(w.EditVauf.Enabled());

    // "&Text Ja/nein" hides and shows the explanation.
    EXPECT_EQ(w.MemoErlaeuterung.Count(), 30);
    EXPECT_EQ(w.MemoErlaeuterung.Line(0).rfind(" Die Grafik soll anhand eines unlegierten Stahles mit", 0), 0u);
    EXPECT_TRUE(w.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose("&Text Ja/nein"));
    EXPECT_FALSE(w.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose("&Text Ja/nein"));
    EXPECT_TRUE(w.MemoErlaeuterung.Visible());
}

} // namespace
