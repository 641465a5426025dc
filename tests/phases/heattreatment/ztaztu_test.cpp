// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the combined ZTA/ZTU diagram: austenitising (heating and
// holding at 800 °C) followed by five chained cooling curves, 760 ticks in
// all; what the path draws on its way; the explanation that stays hidden once
// "&Löschen/Neu" or closing has hidden it.
#include "harness/harness.h"

#include "phases/heattreatment/TFormZTAZTU045.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF, kRed = 0xFF0000,
                        kPurple = 0x800080;
const char* const kCommand = "&Austenitisierung und kontinuieliche Abkühlung";

phases::TFormZTAZTU045& open(lk::test::Harness& h)
{
    EXPECT_TRUE(h.choose({"&Wärmebehandlung", "ZTA-ZTU-Schaubild"}));
    return h.form<phases::TFormZTAZTU045>();
}

// The whole sequence: every stage's ticks and end column, one timer at a
// time, 760 ticks; the command stays off at the end until a repaint.
TEST(ZtaZtuSequence, StagesTicksAndEnds)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    ASSERT_TRUE(h.choose(kCommand));
    EXPECT_FALSE(h.item(kCommand)->Enabled());
    // lastX: CurveX at the start of the stage's last tick (its last step
    // leads to the end columns 413, 286, 225, 158, 131 and 81).
    struct Stage {
        const char* timer;
        int ticks;
        int lastX;
    } stages[] = {{"TimerZTA", 319, 412}, {"Timer004", 165, 285}, {"Timer06", 139, 224},
                  {"Timer20", 60, 156},   {"Timer60", 51, 129},   {"Timer600", 26, 78}};
    int total = 0;
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.timer);
        ASSERT_TRUE(h.timer(s.timer).Enabled());
        int ticks = 0;
        int lastX = 0;
        while (h.timer(s.timer).Enabled() && ticks < 1000) {
            // Exactly one timer runs at a time.
            int running = 0;
            for (const Stage& o : stages)
                running += h.timer(o.timer).Enabled();
            EXPECT_EQ(running, 1);
            lastX = w.Step.CurveX;
            h.tick(s.timer);
            ++ticks;
        }
        EXPECT_EQ(ticks, s.ticks);
        EXPECT_EQ(lastX, s.lastX);
        total += ticks;
    }
    EXPECT_EQ(total, 760);
    EXPECT_EQ(w.Step.CurveX, 81); // the fastest curve's end stays
    EXPECT_FALSE(h.item(kCommand)->Enabled());
    h.repaint();
    EXPECT_TRUE(h.item(kCommand)->Enabled());
}

// The austenitising path: heating to (144, 163), the boxes at the fifth and
// fiftieth tick, the holding line on row 158 with its three dots.
TEST(ZtaZtuSequence, AustenitisingPath)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    ASSERT_TRUE(h.choose(kCommand));
    const lk::Rect heatingBox{5, 240, 100, 280};
    h.tick("TimerZTA", 4);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", heatingBox).count(kBlue), 0);
    h.tick("TimerZTA");
    EXPECT_EQ(w.Step.CurveX, 98);
    EXPECT_GT(h.grabBox("PaintBoxHaupt", heatingBox).count(kBlue), 1000);

    const lk::Rect holdingBox{262, 195, 405, 220};
    h.tick("TimerZTA", 44);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", holdingBox).count(kBlue), 0);
    h.tick("TimerZTA");
    EXPECT_EQ(w.Step.CurveX, 143);
    EXPECT_GT(h.grabBox("PaintBoxHaupt", holdingBox).count(kBlue), 1000);
    h.tick("TimerZTA");
    EXPECT_EQ(w.Step.CurveX, 145); // the heating reached 144, and the rise to the holding row
    EXPECT_EQ(w.Step.CurveY, 158.0f);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 144, 163), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 120, lk::Round(925 - 5.33 * 120)), kRed);

    h.tickUntilStopped("TimerZTA");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 300, 158), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 411, 158), kRed);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 169, 158), kBlack); // dots at 176 and 240 black, at 380 white
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 233, 158), kBlack);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 373, 158), kWhite);
    EXPECT_TRUE(h.timer("Timer004").Enabled());
}

// The cooling box over the ZTU diagram, out to the paint box's right edge,
// and the slowest curve's end text at (246, 236) of the overlay.
TEST(ZtaZtuSequence, CoolingBoxAndEndText)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    open(h);
    ASSERT_TRUE(h.choose(kCommand));
    h.tickUntilStopped("TimerZTA");
    EXPECT_NE(h.boxPixel("PaintBoxHaupt", 745, 140), kPurple);
    h.tick("Timer004");
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 745, 140), kPurple);
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {420, 112, 750, 149}).count(kWhite), 200);

    const lk::Rect endText{246, 236, 246 + 70, 236 + 14};
    h.tick("Timer004", 163);
    EXPECT_EQ(h.grabBox("PaintBoxLog", endText).count(kBlack), 0);
    h.tick("Timer004");
    EXPECT_FALSE(h.timer("Timer004").Enabled());
    EXPECT_GT(h.grabBox("PaintBoxLog", endText).count(kBlack), 30);
    EXPECT_GT(h.grabBox("PaintBoxLog").count(kRed), 300);
}

// The explanation shows at the first opening; once "&Löschen/Neu" or closing
// has hidden it, it stays hidden, also at the next opening, until "&Text ja/nein".
TEST(ZtaZtuMemo, HiddenAfterClearOrCloseUntilToggled)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    auto& w = open(h);
    EXPECT_EQ(w.MemoErlaeuterung.Count(), 11);
    EXPECT_EQ(w.MemoErlaeuterung.Line(0), " Die Darstellung zeigt im Zusammen-");
    EXPECT_TRUE(w.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose("&Löschen/Neu"));
    EXPECT_FALSE(w.MemoErlaeuterung.Visible());
    h.esc();
    open(h);
    EXPECT_FALSE(w.MemoErlaeuterung.Visible());
    ASSERT_TRUE(h.choose("&Text ja/nein"));
    EXPECT_TRUE(w.MemoErlaeuterung.Visible());

    // Closing during the sequence hides it and stops the sequence.
    ASSERT_TRUE(h.choose(kCommand));
    h.tick("TimerZTA", 20);
    h.esc();
    open(h);
    EXPECT_FALSE(w.MemoErlaeuterung.Visible());
    EXPECT_FALSE(h.timer("TimerZTA").Enabled());
    EXPECT_TRUE(h.item(kCommand)->Enabled());
}

} // namespace
