// The three text pages introducing time-dependent changes and heat treatment:
// sheet size and place, lines inside the sheet, the coloured lines, the
// highlighted terms lying over their black words, and Esc.
#include "harness/harness.h"

#include "phases/heattreatment/TFormDefWarm.h"
#include "phases/program.h"
#include "phases/transformation/TFormAllZTAZTU.h"
#include "phases/transformation/TFormZZAll.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(all.WindowFont(), (lk::Font{"helvetica", 15, true, lk::clBlack}));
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

} // namespace
