// SPDX-License-Identifier: GPL-3.0-or-later
// The three text pages introducing time-dependent changes and heat treatment:
// sheet size and place, lines inside the sheet, the coloured lines, the
// highlighted terms lying over their black words, and Esc.
#include "harness/harness.h"

#include "phases/heattreatment/TFormDefWarm.h"
#include "phases/program.h"
#include "phases/transformation/TFormAllZTAZTU.h"
#include "phases/transformation/TFormZZAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kRed = 0xFF0000, kSheet = 0xFFFF7F;

struct Page {
    std::vector<std::string> path;
    const char* className;
    const char* caption;
    lk::Rect sheet; // at 800 x 600
};
const Page kPages[] = {
    {{"Zeitabhängige Zustandsänderungen", "Allgemeines"}, "TFormZZAll",
     "Zeitabhängige Phasenänderungen / Grundlagen der Wärmebehandlung", {13, 25, 783, 505}},
    {{"Zeitabhängige Zustandsänderungen", "ZTA/ZTU-Schaubilder"}, "TFormAllZTAZTU",
     "Allgemeines zu ZTA und ZTU-Schaubilder", {8, 25, 788, 505}},
    {{"&Wärmebehandlung", "Definition"}, "TFormDefWarm", "Wärmebehandlung", {13, 40, 783, 490}},
};

// Counts the pixels of a colour in rows y .. y + 15 of the page.
int count(Harness& h, std::uint32_t colour, int y, int x0 = 0, int x1 = 770)
{
    int n = 0;
    for (int yy = y; yy < y + 16; ++yy)
        for (int x = x0; x < x1; ++x)
            n += h.boxPixel("PaintBoxText", x, yy) == colour;
    return n;
}

TEST(ZtaTextPages, SheetLinesAndEsc)
{
    for (const Page& p : kPages) {
        SCOPED_TRACE(p.className);
        Harness h(phases::CreateWindows, 800, 600);
        ASSERT_TRUE(h.choose(p.path));
        auto& f = dynamic_cast<phases::TextPageWindow&>(h.top());
        EXPECT_EQ(f.ClassName(), p.className);
        EXPECT_EQ(f.Caption(), p.caption);
        EXPECT_EQ(f.PaintBoxText.BoundsRect(), p.sheet);
        const int w = p.sheet.width(), ht = p.sheet.height();
        EXPECT_EQ(h.boxPixel("PaintBoxText", 0, 0), kBlack);
        EXPECT_EQ(h.boxPixel("PaintBoxText", w - 1, ht - 1), kBlack);
        EXPECT_EQ(h.boxPixel("PaintBoxText", w - 3, ht - 3), kSheet);

        // Every line lies on the sheet, in the page's font.
        lk::Canvas& c = f.PaintBoxText.Canvas;
        c.Font = f.Sheet().Font;
        for (const auto& lines : {f.Page().Black, f.Page().Blue, f.Sheet().Red})
            for (const auto& l : lines) {
                EXPECT_LE(l.x + c.TextWidth(l.text), w - 2) << l.text;
                EXPECT_LE(l.y + c.TextHeight(l.text), ht - 2) << l.text;
                EXPECT_GT(count(h, kBlack, l.y) + count(h, kBlue, l.y) + count(h, kRed, l.y), 20) << l.text;
            }

        h.esc();
        EXPECT_FALSE(f.Showing());
    }
}

TEST(ZtaTextPages, ColouredLines)
{
    Harness h(phases::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose(kPages[0].path));
    auto& zz = h.form<phases::TFormZZAll>();
    lk::Canvas& page = zz.PaintBoxText.Canvas;
    page.Font = zz.Sheet().Font;
    const int indent = 10 + page.TextWidth(std::string(52, ' '));
    EXPECT_EQ(zz.Page().Black.size(), 12u);
    EXPECT_EQ(zz.Page().Black[0].y, 15);
    EXPECT_EQ(zz.Page().Black[11].y, 290);
    // Blue kinds of diagram, red forms of each, the last at row 445.
    for (int y : {320, 395})
        EXPECT_GT(count(h, kBlue, y), 200) << y;
    for (int y : {345, 370, 420, 445}) {
        EXPECT_GT(count(h, kRed, y), 200) << y;
        EXPECT_EQ(count(h, kRed, y, 0, indent), 0) << "52 blanks before the text at " << y;
    }
    h.esc();

    // The blue terms cover the black words after " Ein " exactly: no black
    // pixel is left between the term's start and end.
    ASSERT_TRUE(h.choose(kPages[1].path));
    auto& all = h.form<phases::TFormAllZTAZTU>();
    lk::Canvas& c = all.PaintBoxText.Canvas;
    c.Font = all.Sheet().Font;
    EXPECT_EQ(c.TextWidth(" Ein "), 30);
    ASSERT_EQ(all.Page().Blue.size(), 2u);
    for (const auto& term : all.Page().Blue) {
        SCOPED_TRACE(term.text);
        EXPECT_EQ(term.x, 30);
        const int end = term.x + c.TextWidth(term.text);
        EXPECT_EQ(count(h, kBlack, term.y, term.x, end), 0);
        EXPECT_GT(count(h, kBlue, term.y, term.x, end), 300);
    }
    h.esc();

    ASSERT_TRUE(h.choose(kPages[2].path));
    const auto& def = h.form<phases::TFormDefWarm>();
    ASSERT_EQ(def.Page().Black.size(), 5u);
    EXPECT_EQ(std::string(def.Page().Black[0].text).rfind("\"Die Wärmebehandlung ist ein Vorgang,", 0), 0u);
    EXPECT_EQ(std::string(def.Page().Black[3].text).back(), '"');
    EXPECT_EQ(def.Sheet().Font.Height, 18);
}

// The status bar writes in the window's font: bold 15-pixel helvetica in
// TFormAllZTAZTU, the status bar's own 13-pixel helvetica where the window
// stores no font. Its text, as the window shows it, is as wide as a canvas
// writes "ESC = Abbruch" in that font.
TEST(ZtaTextPages, StatusBarWritesInTheWindowFont)
{
    struct Case {
        size_t page;
        lk::Font font;
    };
    const Case cases[] = {{1, {"helvetica", 15, true, lk::clBlack}}, {0, {"helvetica", 13, false, lk::clBlack}}};
    Harness h(phases::CreateWindows, 800, 600);
    lk::Canvas& probe = h.form<phases::TFormZZAll>().PaintBoxText.Canvas;
    probe.Font = cases[0].font;
    const int boldWidth = probe.TextWidth("ESC = Abbruch");
    probe.Font = cases[1].font;
    ASSERT_GT(boldWidth - probe.TextWidth("ESC = Abbruch"), 8) << "the two fonts must be told apart";

    for (const Case& k : cases) {
        SCOPED_TRACE(kPages[k.page].className);
        ASSERT_TRUE(h.choose(kPages[k.page].path));
        lk::Form& f = h.top();
        const auto* bar = f.FindAs<lk::StatusBar>("StatusBarHilfe");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->SimpleText(), "ESC = Abbruch");
        // The dark pixels inside the bar's sunken frame: its text.
        const lk::Rect area{2, f.ClientHeight() - bar->Height() + 2, f.ClientWidth() - 2, f.ClientHeight() - 2};
        const lk::test::Pixels shown = h.shown(area);
        lk::Rect ink{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t p = shown.at(x, y);
                if ((p >> 16 & 0xFF) < 0x60 && (p >> 8 & 0xFF) < 0x60 && (p & 0xFF) < 0x60)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
            }
        ASSERT_FALSE(ink.empty());
        probe.Font = k.font;
        EXPECT_NEAR(ink.width(), probe.TextWidth("ESC = Abbruch"), 3);
        h.esc();
    }
}

} // namespace
