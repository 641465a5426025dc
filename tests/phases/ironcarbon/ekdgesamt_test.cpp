// SPDX-License-Identifier: GPL-3.0-or-later
// The iron-carbon overview: the introductory text page, both systems
// together and each alone with the lines that tell them apart, the
// explanation box across reopening, and the steel corner with its panels.
#include "harness/harness.h"

#include "phases/ironcarbon/TFormEKDGesamt.h"
#include "phases/ironcarbon/TFormEKDmetastabil.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using lk::test::Harness;

constexpr std::uint32_t kBlue = 0x0000FF, kRed = 0xFF0000, kYellow = 0xFFFF00, kWhite = 0xFFFFFF, kSheet = 0xFFFF7F,
                        kMetastableField = 0xD7D7FF, kStableField = 0xFFE8E8;

const std::string kMenu = "Zustandsschaubild &Eisen-Kohlenstoff";

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

// ---------------------------------------------------------------- text page

TEST(EkdText, PageFillsItsWiderSheetWithBlueOpeningAndBlackProse)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        Harness h(phases::CreateWindows, w, hgt);
        ASSERT_TRUE(h.choose({kMenu, "Allgemeines"}));
        lk::Form& f = h.top();
        EXPECT_EQ(f.ClassName(), "TFormAllEKD");
        const lk::PaintBox& box = h.box("PaintBoxText");
        EXPECT_EQ((lk::Rect{box.Left(), box.Top(), box.Width(), box.Height()}), (lk::Rect{8, 35, 780, 460}));

        // First paragraph blue (rows 20 and 40), the rest black, none past the sheet's right end.
        EXPECT_GT(h.grabBox("PaintBoxText", {4, 20, 776, 56}).count(kBlue), 100);
        EXPECT_EQ(h.grabBox("PaintBoxText", {4, 20, 776, 56}).count(0x000000), 0);
        for (int row : {80, 100, 120, 160, 180, 200, 240, 260, 300, 320, 340, 360, 380})
            EXPECT_GT(h.grabBox("PaintBoxText", {4, row, 776, row + 14}).count(0x000000), 50) << row;
        EXPECT_EQ(h.grabBox("PaintBoxText", {4, 60, 776, 76}).count(kSheet), 772 * 16); // paragraph gap
        EXPECT_EQ(h.grabBox("PaintBoxText", {768, 1, 779, 459}).count(kSheet), 11 * 458);
    }
}

// ---------------------------------------------------------------- the three diagrams

enum class Shown { Combined, Metastable, Stable };

struct VariantCase {
    Shown shown;
    const char* item;
    std::uint32_t field;
    std::uint32_t eutectoid723, eutectic1147; // metastable lines at x = 600
    std::uint32_t eutectoid738, eutectic1153; // stable lines at x = 600
    std::uint32_t liquidusB;                  // on the liquidus from B, (250, 108)
    bool cementiteAxis;
};

const VariantCase kVariants[] = {
    {Shown::Combined, "&Metastabiler(stabiler)Zustand", kYellow, kBlue, kBlue, kRed, kRed, kBlue, true},
    {Shown::Metastable, "Metastabiler &Zustand", kMetastableField, kBlue, kBlue, kMetastableField, kMetastableField,
     kBlue, true},
    {Shown::Stable, "&Stabiler Zustand", kStableField, kStableField, kStableField, kRed, kRed, kRed, false},
};

TEST(EkdGesamt, EachVariantDrawsItsOwnLinesOnly)
{
    Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabiler und stabiler Zustand"}));
    EXPECT_EQ(h.top().Caption(), "Eisen-Kohlenstoff-Schaubild: metastabiler (stabiler) Zustand)");
    for (const VariantCase& v : kVariants) {
        SCOPED_TRACE(v.item);
        ASSERT_TRUE(h.choose(v.item));
        EXPECT_FALSE(h.box("PaintBoxText").Visible());
        EXPECT_EQ(px(h, 650, 450), v.field);
        EXPECT_EQ(px(h, 600, 395), v.eutectoid723);
        EXPECT_EQ(px(h, 600, 215), v.eutectic1147);
        EXPECT_EQ(px(h, 600, 390), v.eutectoid738);
        EXPECT_EQ(px(h, 600, 210), v.eutectic1153);
        EXPECT_EQ(px(h, 250, 108), v.liquidusB);
        // The dashed guide down from C belongs to the metastable system only.
        const int guide = h.grabBox("PaintBoxHaupt", {480, 300, 481, 490}).count(kBlue);
        EXPECT_EQ(guide > 0, v.shown != Shown::Stable) << guide;
        // The cementite scale under the carbon axis: "10" at (113, 507).
        const int scale = h.grabBox("PaintBoxHaupt", {110, 507, 136, 528}).count(kWhite);
        EXPECT_EQ(scale > 0, v.cementiteAxis) << scale;
    }
}

TEST(EkdGesamt, RepaintBringsBackBothSystemsAndTheTextBoxKeepsItsVisibility)
{
    Harness h(phases::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabiler und stabiler Zustand"}));
    const lk::PaintBox& text = h.box("PaintBoxText");
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ((lk::Rect{text.Left(), text.Top(), text.Width(), text.Height()}), (lk::Rect{264, 1, 530, 200}));
    EXPECT_EQ(h.pixel(264 + 300, 1 + 190), kSheet);
    // Below the text box (window rows 1 to 200, box rows up to 205).
    const lk::Rect belowText{0, 210, 790, 530};
    const auto combined = h.grabBox("PaintBoxHaupt", belowText);

    ASSERT_TRUE(h.choose("&Stabiler Zustand"));
    EXPECT_EQ(px(h, 600, 395), kStableField);
    h.repaint();
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", belowText), combined);
    EXPECT_EQ(px(h, 600, 395), kBlue);
    EXPECT_EQ(px(h, 600, 390), kRed);

    // "&Text (ja/nein)" after a variant: both systems again, the box comes back.
    ASSERT_TRUE(h.choose("Metastabiler &Zustand"));
    ASSERT_TRUE(h.choose("&Text (ja/nein)"));
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(px(h, 600, 390), kRed);
    EXPECT_EQ(h.grabBox("PaintBoxHaupt", belowText), combined);

    // Hidden, closed and opened again: still hidden.
    ASSERT_TRUE(h.choose("&Text (ja/nein)"));
    EXPECT_FALSE(text.Visible());
    h.esc();
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabiler und stabiler Zustand"}));
    EXPECT_FALSE(h.box("PaintBoxText").Visible());
    EXPECT_NE(h.pixel(264 + 300, 1 + 190), kSheet);
    ASSERT_TRUE(h.choose("&Text (ja/nein)"));
    h.esc();
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabiler und stabiler Zustand"}));
    EXPECT_TRUE(h.box("PaintBoxText").Visible());
    EXPECT_EQ(h.pixel(264 + 300, 1 + 190), kSheet);
}

// ---------------------------------------------------------------- steel corner

// Window coordinates of the panels and the labels.
constexpr lk::Rect kPanel{196, 10, 796, 310};
constexpr lk::Point kAusteniteLabel{130, 249}, kFerriteLabel{35, 424}, kPearliteLabel{132, 422};

struct PanelCase {
    lk::Point label;
    const char* panel;
    std::uint32_t sheet;
    // Atoms of the cell, in panel coordinates: a face centre (austenite
    // only) and the body centre (ferrite only).
    std::uint32_t faceCentre, bodyCentre;
};

const PanelCase kPanels[] = {
    {kAusteniteLabel, "PaintBoxAust", kSheet, 0x800000, kSheet},
    {kFerriteLabel, "PaintBoxFerrit", kYellow, kYellow, 0x808080},
    {kPearliteLabel, "PaintBoxPerlit", 0xFEB200, 0xFEB200, 0xFEB200},
};

void expectOnlyPanel(Harness& h, const char* shown)
{
    for (const char* name : {"PaintBoxAust", "PaintBoxFerrit", "PaintBoxPerlit"})
        EXPECT_EQ(h.box(name).Visible(), shown && std::string(name) == shown) << name;
}

TEST(EkdMetastabil, LabelsOpenOnePanelAtATimeAndTheCommandClosesIt)
{
    Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabil (Austenit, Ferrit, Perlit)"}));
    expectOnlyPanel(h, nullptr);
    const auto bare = h.grab(kPanel);
    // The metastable field shows where the panels will lie.
    EXPECT_GT(bare.count(kMetastableField), 1000);

    for (const PanelCase& p : kPanels) {
        SCOPED_TRACE(p.panel);
        h.click(p.label.x, p.label.y);
        expectOnlyPanel(h, p.panel);
        const lk::PaintBox& box = h.box(p.panel);
        EXPECT_EQ((lk::Rect{box.Left(), box.Top(), box.Width(), box.Height()}), (lk::Rect{196, 10, 600, 300}));
        EXPECT_EQ(h.pixel(196 + 2, 10 + 290), p.sheet);
        EXPECT_EQ(h.boxPixel(p.panel, 150, 150), p.faceCentre);
        EXPECT_EQ(h.boxPixel(p.panel, 170, 140), p.bodyCentre);
        // The micrograph fills its frame (no white or silver left around it).
        EXPECT_LT(h.grabBox(p.panel, {380, 60, 520, 200}).count(0xC0C0C0), 140 * 140);
        // Clicking the same label again leaves the panel shown.
        h.click(p.label.x, p.label.y);
        expectOnlyPanel(h, p.panel);
    }

    ASSERT_TRUE(h.choose("Austenit/Ferrit/Perlit &schließen"));
    expectOnlyPanel(h, nullptr);
    EXPECT_EQ(h.grab(kPanel), bare);

    // Closing the window hides the panel; it opens again without one.
    h.click(kFerriteLabel.x, kFerriteLabel.y);
    expectOnlyPanel(h, "PaintBoxFerrit");
    h.esc();
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabil (Austenit, Ferrit, Perlit)"}));
    expectOnlyPanel(h, nullptr);
    EXPECT_EQ(h.grab(kPanel), bare);
}

TEST(EkdMetastabil, LabelsCoverTheSteelCornerFieldNames)
{
    Harness h(phases::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose({kMenu, "EKS-metastabil (Austenit, Ferrit, Perlit)"}));
    struct LabelCase {
        const char* box;
        int left, top, width, height;
        std::uint32_t colour;
    };
    for (const LabelCase& l : {LabelCase{"PaintBoxBereich1", 80, 237, 100, 25, kSheet},
                               LabelCase{"PaintBoxBereich2", 10, 412, 50, 25, kYellow},
                               LabelCase{"PaintBoxBereich3", 102, 410, 60, 25, 0xFEB200}}) {
        SCOPED_TRACE(l.box);
        const lk::PaintBox& b = h.box(l.box);
        EXPECT_EQ((lk::Rect{b.Left(), b.Top(), b.Width(), b.Height()}), (lk::Rect{l.left, l.top, l.width, l.height}));
        const auto label = h.grabBox(l.box);
        EXPECT_GT(label.count(l.colour), l.width * l.height / 2);
        EXPECT_GT(label.count(0x000000), 50); // frame and name
        EXPECT_EQ(label.count(kBlue), 0);     // the blue field name below is covered
    }
    // The other occurrences stay plain blue text, e.g. "Austenit" at (16, 339).
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {16, 339, 70, 356}).count(kBlue), 20);
}

} // namespace
