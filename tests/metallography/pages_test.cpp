// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the text pages (macroscopy, light microscopy, SEM and
// microanalysis introductions) and the picture pages with two photographs or
// micrographs beside their caption.
#include "harness/harness.h"
#include "ink.h"

#include "metallography/lightmicroscopy/TFormLM45C1.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::test::ink;

constexpr std::uint32_t kViolet = 0x5702E3, kSheet = 0xFFFF80, kBlack = 0x000000;

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{800, 600}, {1024, 768}};

std::string size(const Screen& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// The rows of a box that carry black ink between x0 and x1, grouped into runs of
// consecutive rows (one run per line of text).
std::vector<lk::Rect> textLines(const lk::test::Pixels& box, int x0, int x1, int y0, int y1)
{
    std::vector<lk::Rect> runs;
    for (int y = y0; y < y1; ++y) {
        const lk::Rect r = ink(box, kBlack, {x0, y, x1, y + 1});
        if (r.empty())
            continue;
        if (!runs.empty() && runs.back().bottom == y) {
            lk::Rect& run = runs.back();
            run = {std::min(run.left, r.left), run.top, std::max(run.right, r.right), y + 1};
        } else {
            runs.push_back(r);
        }
    }
    return runs;
}

lk::Form& open(Harness& h, const std::vector<std::string>& path)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose(path));
    return h.top();
}

// ---------------------------------------------------------------- text pages

TEST(MetallographyTextPages, SheetAndLinesScaleDownwardsFromFixedCorners)
{
    struct Page {
        std::vector<std::string> menu;
        const char* window;
        const char* caption;
        lk::Rect box; // left and top in pixels, width and height in design units
        int x;        // left edge of the lines, pixels (the heading of the macroscopy pages at 20)
        std::vector<int> tops; // design units, headings included
    };
    const Page pages[] = {
        {{"&Makroskopie", "Einleitung"}, "TFormMakroEin", "Einleitung zur Makroskopie", {30, 30, 750, 450}, 40,
         {5, 30, 55, 80, 105, 130, 155, 180, 205, 230, 255, 280, 305, 330, 355, 380, 405}},
        {{"&Makroskopie", "Bilderfassung mit dem Stereomikroskop"}, "TFormMakroAuf",
         "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop", {30, 20, 750, 450}, 20,
         {5, 60, 90, 120, 170, 200, 230, 280, 310, 340, 370}},
        {{"&Lichtmikroskopie", "Möglichkeiten und Probenpräparation"}, "TFormLMEin",
         "Lichtmikroskopie: Möglichkeiten und Probenpräparation", {25, 20, 755, 480}, 20,
         {10, 50, 80, 110, 160, 190, 220, 250, 280, 310, 360, 390, 420}},
        {{"&Lichtmikroskopie", "Grenzen der Lichtmikroskopie"}, "TFormLMEin2",
         "Lichtmikroskopie: Grenzen der Lichtmikroskopie", {25, 20, 755, 460}, 20,
         {10, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350, 380}},
        {{"&Rasterelektronenmikroskop", "Einleitung"}, "TFormREMEin", "Einleitung zur Rasterelektronenmikroskopie",
         {25, 20, 755, 480}, 20, {30, 60, 110, 140, 180, 210, 260, 290, 340, 370, 400}},
        {{"&Rasterelektronenmikroskop", "Sekundärelektronendetektor (SE-Detektor)"}, "TFormREMSEEin",
         "Rasterelektronenmikroskopie: Sekundärelektronendetektor", {25, 20, 755, 450}, 20,
         {30, 60, 90, 120, 160, 190, 220, 250, 280, 310, 350, 380}},
        {{"&Rasterelektronenmikroskop", "Rückstreuelektronendetektor (BSE-Detektor)"}, "TFormREMBSEEin",
         "Rasterelektronenmikroskopie: Rückstreuelektronendetektor", {25, 20, 755, 450}, 20,
         {30, 60, 120, 150, 180, 240, 270, 330, 360}},
        {{"&Mikrobereichsanalysen", "Einleitung"}, "TFormREMEDXEin", "Mikrobereichsanalyse mittels Spektroskopie",
         {25, 20, 755, 480}, 20, {10, 50, 80, 120, 150, 180, 250, 280, 310, 340, 370}},
    };
    for (const Screen& s : kScreens) {
        for (const Page& p : pages) {
            SCOPED_TRACE(size(s) + " " + p.window);
            Harness h(metallography::CreateWindows, s.w, s.h);
            lk::Form& f = open(h, p.menu);
            ASSERT_EQ(f.ClassName(), p.window);
            EXPECT_EQ(f.Caption(), p.caption);
            EXPECT_EQ(f.WindowColor(), lk::hex(kViolet));
            EXPECT_EQ((std::vector{f.Left(), f.Top(), f.Width(), f.Height()}), (std::vector{0, 0, s.w, s.h}));

            // The box: corner in pixels, size scaled.
            const lk::Rect box = h.box("PaintBoxHaupt").BoundsRect();
            EXPECT_EQ(box, (lk::Rect{p.box.left, p.box.top, p.box.left + f.sx(p.box.right),
                                     p.box.top + f.sy(p.box.bottom)}));
            const lk::test::Pixels page = h.grabBox("PaintBoxHaupt");
            EXPECT_EQ(page.at(0, 0), kBlack);
            EXPECT_EQ(page.at(box.width() - 1, box.height() - 1), kBlack);
            EXPECT_EQ(page.at(box.width() - 3, box.height() - 3), kSheet);

            // One run of ink rows per line, each starting at its design top
            // (scaled) and at its pixel left edge; the font is 16 design units high.
            const int font = f.sy(16);
            const std::vector<lk::Rect> lines = textLines(page, 1, box.width() - 1, 1, box.height() - 1);
            ASSERT_EQ(lines.size(), p.tops.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE("line " + std::to_string(i));
                const int top = f.sy(p.tops[i]);
                EXPECT_GE(lines[i].top, top);
                EXPECT_LE(lines[i].bottom, top + font + 2); // descenders reach a pixel below the height
                EXPECT_GT(lines[i].height(), font / 2);
                const int x = (i == 0 && p.x == 40) ? 20 : p.x;
                EXPECT_NEAR(lines[i].left, x, 3);
                EXPECT_LT(lines[i].right, box.width() - 5) << "line runs off the sheet";
            }
        }
    }
}

// ---------------------------------------------------------------- picture pages

TEST(MetallographyPicturePages, PicturesRightOfTheCaptionAtFixedPixelSizes)
{
    struct Page {
        std::vector<std::string> menu;
        const char* window;
        const char* caption;
        int x;                 // left edge of the caption, box pixels
        std::vector<int> tops; // pixels
        int scaledTop = -1;    // a heading whose top is in design units
    };
    const Page pages[] = {
        {{"&Makroskopie", "Korrosion an einem unlegierten Stahl"}, "TFormMakroSt1",
         "Korrosion an einem unlegierten Stahl", 20, {20, 50, 120, 150, 180, 210, 260, 290, 320, 350, 380, 410}},
        {{"&Makroskopie", "Untersuchungen an einem ferritischen Chromstahl"}, "TFormMakroCr1",
         "Belag auf einem ferritischen Chromstahl", 20, {35, 65, 120, 150, 180, 210, 240, 270, 320, 350, 380, 410}, 5},
        {{"&Lichtmikroskopie", "Aufnahmen:  CK45"}, "TFormLM45C1", "Unlegierter Vergütungsstahl CK 45", 7,
         {20, 50, 80, 110, 140, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450}},
        {{"&Lichtmikroskopie", "Aufnahmen:  Austenitischer Chrom-Nickel-Stahl"}, "TFormLMCrNi1",
         "Austenitischer Chrom-Nickel-Stahl", 7,
         {20, 60, 90, 120, 150, 180, 210, 240, 280, 310, 340, 370, 400, 430, 460}},
    };
    // The sheet and the pictures keep their pixel sizes; the window centres the sheet.
    struct Layout {
        Screen s;
        int boxLeft, pictureLeft;
    };
    constexpr Layout layouts[] = {{{800, 600}, 12, 380}, {{1024, 768}, 124, 492}};
    for (const Layout& l : layouts) {
        for (const Page& p : pages) {
            SCOPED_TRACE(size(l.s) + " " + p.window);
            Harness h(metallography::CreateWindows, l.s.w, l.s.h);
            lk::Form& f = open(h, p.menu);
            ASSERT_EQ(f.ClassName(), p.window);
            EXPECT_EQ(f.Caption(), p.caption);
            EXPECT_EQ(f.WindowColor(), lk::hex(kViolet));
            EXPECT_EQ(h.box("PaintBoxHaupt").BoundsRect(), (lk::Rect{l.boxLeft, 5, l.boxLeft + 775, 505}));

            const lk::Rect pictures[] = {{l.pictureLeft, 10, l.pictureLeft + 393, 251},
                                         {l.pictureLeft, 260, l.pictureLeft + 393, 501}};
            int i = 0;
            for (const char* name : {"ImageCr1", "ImageCr2"}) {
                SCOPED_TRACE(name);
                const auto* image = f.FindAs<lk::Image>(name);
                ASSERT_NE(image, nullptr);
                EXPECT_TRUE(image->Visible());
                const lk::Rect r = pictures[i++];
                EXPECT_EQ(image->BoundsRect(), r);
                EXPECT_EQ((std::vector{image->Picture().Width(), image->Picture().Height()}), (std::vector{393, 241}));
                // What shows there is the picture, not the sheet beneath it;
                // the column left of it is the sheet.
                EXPECT_LT(h.shown(r).count(kSheet), r.width() * r.height() / 20);
                EXPECT_EQ(h.shown({r.left - 1, r.top, r.left, r.bottom}).count(kSheet), r.height());
            }

            // The caption in 18-pixel lines at its pixel tops, all of it left of the pictures.
            const lk::test::Pixels sheet = h.grabBox("PaintBoxHaupt");
            const std::vector<lk::Rect> lines = textLines(sheet, 1, 774, 1, 499);
            std::vector<int> tops = p.tops;
            if (p.scaledTop >= 0)
                tops.insert(tops.begin(), f.sy(p.scaledTop));
            ASSERT_EQ(lines.size(), tops.size());
            const int pictureInBox = l.pictureLeft - l.boxLeft;
            for (size_t k = 0; k < lines.size(); ++k) {
                SCOPED_TRACE("line " + std::to_string(k));
                EXPECT_GE(lines[k].top, tops[k]);
                EXPECT_LE(lines[k].bottom, tops[k] + 20); // 18 pixels, descenders a little more
                EXPECT_GT(lines[k].height(), 9);
                EXPECT_NEAR(lines[k].left, p.x, 3);
                EXPECT_LT(lines[k].right, pictureInBox - 4) << "caption runs under the picture";
            }
        }
    }
}

// The CK 45 caption gives the lesson's reason why carbon moves on tempering:
// the carbon held in the martensite migrates as a result of the
// temperature-dependent expansion of the lattice.
TEST(MetallographyPicturePages, TemperingMovesCarbonByTheLatticeExpansion)
{
    Harness h(metallography::CreateWindows, 800, 600);
    std::string text;
    for (const lk::PlacedText& l : h.form<metallography::TFormLM45C1>().Page().lines)
        text += std::string(l.text) + " ";
    const size_t tempering = text.find("Beim Anlassen");
    ASSERT_NE(tempering, std::string::npos);
    const std::string sentence = text.substr(tempering);
    EXPECT_NE(sentence.find("Martensit zwangsgelöst"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("Kohlenstoffatome wandern"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("Folge der temperaturabhängigen Gitteraufweitung."), std::string::npos) << sentence;
}

} // namespace
