// SPDX-License-Identifier: GPL-3.0-or-later
// Steels in the tensile test: both curves traced tick by tick to their
// fracture, one curve at a time, "&Löschen Neu", and the list of terms whose
// clicks show their definitions in the panel.
#include "harness/harness.h"
#include "mechanical/program.h"
#include "mechanical/tensile/TFormZug.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormZug;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kPurple = 0x800080;
constexpr std::uint32_t kPaper = 0xFFFFC4;
constexpr std::uint32_t kPanel = 0xFFFF80;
constexpr std::uint32_t kFramePen = 0x010000;

TFormZug& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Zugversuch", "Stahl im Zugversuch"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZug");
    return h.form<TFormZug>();
}

bool enabled(Harness& h, const char* caption) { return h.item(caption)->Enabled(); }

TEST(TensileSteels, LayoutGridAndList)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZug& f = open(h);
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{295, 5, 795, 415}));
    EXPECT_EQ(f.PaintBoxBegriffe.BoundsRect(), (lk::Rect{245, 410, 795, 540}));
    EXPECT_EQ(f.ListBoxBegriffe.BoundsRect(), (lk::Rect{25, 360, 225, 510}));
    EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(), (lk::Rect{0, 5, 263, 365}));
    EXPECT_EQ(f.MemoErlaeuterung.Count(), 14);
    const char* terms[] = {"Bruchdehnung",      "Brucheinschnürung", "Dehngrenze-0.2%",
                           "Elastizitätsgrenze", "Hookesche Gerade",  "Proportionalstäbe",
                           "Streckgrenze",       "Zugfestigkeit",     "Zugspannung"};
    ASSERT_EQ(f.ListBoxBegriffe.Count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.ListBoxBegriffe.Item(i), terms[i]);

    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 10, 200), 0x38FFFEu);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 100, 35), kPaper);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 50, 20), kFramePen);
    // Dotted grid lines every 37 pixels of stress and 40 of strain.
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {60, 283, 480, 284}).count(kFramePen), 100);
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {450, 30, 451, 310}).count(kFramePen), 80);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {92, 248, 128, 282}).count(kFramePen), 0);
    EXPECT_FALSE(h.item({"&Ende", "&Neu Zeichnen"})->Enabled());
}

// The unalloyed steel: Hooke's line to (56, 200), the jump to the yield range,
// hardening to the tensile strength at x = 140, necking, fracture at x = 215
// after 162 ticks.
TEST(TensileSteels, UnalloyedCurve)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZug& f = open(h);
    ASSERT_TRUE(h.choose("&Unlegierter Stahl"));
    EXPECT_FALSE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_FALSE(enabled(h, "&Hochlegierter austenitischer Stahl"));
    struct Point {
        int ticks, x;
        float y;
    };
    const Point path[] = {{5, 55, 220}, {6, 57, 192}, {14, 66, 184.76f}, {88, 140, 130}, {161, 214, 146.428f}};
    int ticks = 0;
    for (const Point& p : path) {
        ticks += h.tick("TimerUn", p.ticks - ticks);
        EXPECT_EQ(f.Step.CurvePointX, p.x) << p.ticks;
        EXPECT_NEAR(f.Step.CurvePointY, p.y, 0.01) << p.ticks;
    }
    EXPECT_EQ(ticks + h.tickUntilStopped("TimerUn"), 162);
    EXPECT_EQ(f.Step.CurvePointX, 215);
    EXPECT_NEAR(f.Step.CurvePointY, 146.875f, 0.01);

    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 53, 260), kRed); // Hooke's line
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 140, 130), kRed); // tensile strength
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {215, 148, 290, 166}).count(kRed), 30); // "  Bruch  "
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {140, 110, 170, 128}).count(kRed), 15); // "Rm"
    EXPECT_TRUE(h.item({"&Ende", "&Neu Zeichnen"})->Enabled());
    EXPECT_FALSE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_TRUE(enabled(h, "&Hochlegierter austenitischer Stahl"));
}

// The austenitic steel: two pixels a step after Hooke's line, fracture at
// x = 450 after 199 ticks, with the 0.2 % offset line.
TEST(TensileSteels, AusteniticCurve)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZug& f = open(h);
    ASSERT_TRUE(h.choose("&Hochlegierter austenitischer Stahl"));
    EXPECT_EQ(h.tick("TimerCrNi", 4), 4);
    EXPECT_EQ(f.Step.CurvePointX, 56);
    EXPECT_NEAR(f.Step.CurvePointY, 303 - 1.09 * 56, 0.01);
    EXPECT_EQ(4 + h.tickUntilStopped("TimerCrNi"), 199);
    EXPECT_EQ(f.Step.CurvePointX, 450);
    EXPECT_NEAR(f.Step.CurvePointY, 146.7f, 0.01);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 315, 96), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 58, 270), kPurple); // offset line
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 55, 330), 0x000000u); // its foot's tick
    EXPECT_TRUE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_FALSE(enabled(h, "&Hochlegierter austenitischer Stahl"));

    // The second curve after the first: both stay in the diagram.
    ASSERT_TRUE(h.choose("&Unlegierter Stahl"));
    EXPECT_EQ(h.tickUntilStopped("TimerUn"), 162);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 315, 96), kBlue);
    EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 140, 130), kRed);
    EXPECT_FALSE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_FALSE(enabled(h, "&Hochlegierter austenitischer Stahl"));

    ASSERT_TRUE(h.choose("&Löschen Neu"));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {50, 20, 490, 320}).count(kRed), 0);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {50, 20, 490, 320}).count(kBlue), 0);
    EXPECT_TRUE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_TRUE(enabled(h, "&Hochlegierter austenitischer Stahl"));
}

// Stopping mid-curve ("&Löschen Neu", closing) clears the diagram and makes
// both curves available again; a repaint alone wipes the curve and the run goes on.
TEST(TensileSteels, ClearingAndRepaintDuringARun)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZug& f = open(h);
    ASSERT_TRUE(h.choose("&Unlegierter Stahl"));
    h.tick("TimerUn", 50);
    h.repaint();
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {50, 20, 490, 320}).count(kRed), 0);
    EXPECT_TRUE(f.TimerUn.Enabled());
    const int x = f.Step.CurvePointX;
    h.tick("TimerUn");
    EXPECT_EQ(f.Step.CurvePointX, x + 1);

    h.esc();
    EXPECT_FALSE(f.TimerUn.Enabled());
    open(h);
    EXPECT_TRUE(enabled(h, "&Unlegierter Stahl"));
    EXPECT_TRUE(enabled(h, "&Hochlegierter austenitischer Stahl"));
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", {50, 20, 490, 320}).count(kRed), 0);
}

// Each term's click shows its own definition, with its fraction bars where
// its formula puts them; every definition looks different, and the panel is
// cleared before each (the first term shown last looks as after the paint).
// A second click on a selected term deselects it and leaves the panel as it
// is; a repaint shows "Bruchdehnung" again.
TEST(TensileSteels, DefinitionsOfTheTerms)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZug& f = open(h);
    const auto first = h.grabBox("PaintBoxBegriffe");
    EXPECT_EQ(h.boxPixel("PaintBoxBegriffe", 540, 120), kPanel);

    struct Case {
        int index;
        lk::Point bar; // a pixel of one of its fraction bars ({} for none)
    };
    const Case cases[] = {
        {1, {345, 93}}, // the longer bar of the reduction of area
        {2, {500, 103}}, {3, {}}, {4, {}}, {5, {}}, {6, {520, 108}}, {7, {500, 88}}, {8, {500, 68}},
        {0, {295, 93}},
    };
    std::vector<lk::test::Pixels> shown;
    for (const Case& k : cases) {
        SCOPED_TRACE(f.ListBoxBegriffe.Item(k.index));
        f.ListBoxBegriffe.ClickItem(k.index);
        ASSERT_TRUE(f.ListBoxBegriffe.Selected(k.index));
        if (k.bar.x != 0) {
            EXPECT_EQ(h.boxPixel("PaintBoxBegriffe", k.bar.x, k.bar.y), kFramePen);
        }
        EXPECT_GT(h.grabBox("PaintBoxBegriffe", {10, 5, 540, 40}).count(0x000000), 200); // its first lines
        shown.push_back(h.grabBox("PaintBoxBegriffe"));
    }
    EXPECT_EQ(shown.back(), first);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_NE(shown[i], shown[j]) << i << " " << j;

    // Several terms stay selected; clicking a selected one deselects it and
    // the panel keeps the last definition.
    f.ListBoxBegriffe.ClickItem(2);
    EXPECT_FALSE(f.ListBoxBegriffe.Selected(2));
    EXPECT_TRUE(f.ListBoxBegriffe.Selected(5));
    EXPECT_EQ(h.grabBox("PaintBoxBegriffe"), first);

    h.repaint();
    EXPECT_EQ(h.grabBox("PaintBoxBegriffe"), first);
}

} // namespace
