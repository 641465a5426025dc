// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_ndt: the start window with its ring background and menu, the five
// introductory text pages and the info window.
#include "harness/harness.h"

#include "ndt/TFormInfo.h"
#include "ndt/TFormStart.h"
#include "ndt/introduction/TFormZFWP.h"
#include "ndt/magnetic/TFormMagnet1.h"
#include "ndt/penetrant/TFormFarbe1.h"
#include "ndt/program.h"
#include "ndt/radiography/TFormRoentgen2.h"
#include "ndt/ultrasonic/TFormUSa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <vector>

namespace {

// Black is the outline and glyph colour of the sheets and the colour the rings leave in the start
// window's corners. The sheet fill is #C1FFC1, and the page windows are filled #00AA00.
constexpr std::uint32_t kBlack = 0x000000, kNdtGreen = 0x00AA00, kSheet = 0xC1FFC1;

// Puts 256 - i in the green byte, so ring 10 is 0x00F600 and ring 25 is 0x00E700. The tests only
// use rings from 10 upward.
std::uint32_t ringColour(int i) { return static_cast<std::uint32_t>(256 - i) << 8; }

// ---------------------------------------------------------------- start window

struct StartCase {
    int w, h;
    // Panel1 stays 640 x 350 at both sizes, so only its top-left corner is listed. Both rows fit
    // left = (w - 640) / 2: 80 and 192.
    int panelLeft, panelTop;
    // The ring centre in client pixels; its row and column are the ones sampled below.
    int centreX, centreY;
};

TEST(NdtStart, PanelAndRingCentreFollowTheScreen)
{
    // Both rows also fit centreX = w / 2 and centreY = h / 2 - 40: 400, 260 and 512, 344.
    const StartCase cases[] = {{800, 600, 80, 75, 400, 260}, {1024, 768, 192, 159, 512, 344}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        lk::test::Harness h(ndt::CreateWindows, k.w, k.h);
        auto& s = h.form<ndt::TFormStart>();
        // The start window is on top straight after construction, with no menu choice needed.
        EXPECT_EQ(&h.top(), &s);
        EXPECT_EQ(s.Caption(), "Zerstörungsfreie Werkstoffprüfung");
        // Width and height sit in the right and bottom slots here, so four values are compared:
        // left, top, width and height.
        EXPECT_EQ((lk::Rect{s.Left(), s.Top(), s.Width(), s.Height()}), (lk::Rect{0, 0, k.w, k.h}));
        EXPECT_EQ(s.Panel1.BoundsRect(), (lk::Rect{k.panelLeft, k.panelTop, k.panelLeft + 640, k.panelTop + 350}));
        EXPECT_EQ(s.Panel1.Caption(), "Zerstörungsfreie Werkstoffprüfung");
        EXPECT_EQ(s.StatusBar1.SimpleText(), "ESC = Abbruch");

        // Along the centre row ring i crosses at 8i pixels either side of the
        // centre, in #00gg00 with gg = 256 - i.
        const int X = k.centreX, Y = k.centreY;
        // Starts at ring 10 and steps by 3. It stops while the left sample X - 8i is still over 5
        // pixels in. At X = 400 the last ring is 49, sampled at x 8 and 792.
        for (int i = 10; 8 * i + 5 < X; i += 3) {
            EXPECT_EQ(h.pixel(X + 8 * i, Y), ringColour(i)) << "right, ring " << i;
            EXPECT_EQ(h.pixel(X - 8 * i, Y), ringColour(i)) << "left, ring " << i;
        }
        // The extent of one ring colour is centred on the ring centre, along
        // the centre row and along the centre column (the rings' exclusive
        // right and bottom edges put the midpoint up to a pixel before it).
        auto midpoint = [&](std::uint32_t colour, bool horizontal) {
            // A colour that never occurs leaves lo and hi unchanged, and the midpoint becomes
            // (INT_MAX + INT_MIN) / 2.0 = -0.5. That is far from any centre, so the check fails.
            int lo = INT_MAX, hi = INT_MIN;
            const int n = horizontal ? s.ClientWidth() : s.ClientHeight();
            for (int v = 0; v < n; ++v)
                if ((horizontal ? h.pixel(v, Y) : h.pixel(X, v)) == colour) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            // A colour spanning 200 to 599 gives 399.5, which is X - 0.5 for X = 400.
            return (lo + hi) / 2.0;
        };
        // The band X - 0.5 ± 0.5 accepts midpoints from X - 1 to X.
        EXPECT_NEAR(midpoint(ringColour(25), true), X - 0.5, 0.5);
        EXPECT_NEAR(midpoint(ringColour(30), false), Y - 0.5, 0.5);
        EXPECT_NEAR(midpoint(ringColour(90), false), Y - 0.5, 0.5);

        // Bright green in the middle, black (the window colour) in the corners the rings miss.
        EXPECT_GE(h.pixel(X, Y), 0x00F800u);
        EXPECT_LE(h.pixel(X, Y), 0x00FF00u);
        EXPECT_EQ(h.pixel(0, 0), kBlack);
        EXPECT_EQ(h.pixel(s.ClientWidth() - 1, 0), kBlack);
    }
}

// The menu bar, left to right, with the window each entry opens.
struct Entry {
    std::vector<std::string> path;
    const char* name;
    const char* opens;
};

TEST(NdtStart, MenuOpensEveryLessonAndEscReturns)
{
    lk::test::Harness h(ndt::CreateWindows, 800, 600);
    auto& s = h.form<ndt::TFormStart>();

    std::vector<std::string> bar;
    for (auto* m : s.MenuItems())
        bar.push_back(m->Name() + " " + m->Caption() + (m->Visible() ? "" : " (hidden)"));
    EXPECT_EQ(bar, (std::vector<std::string>{
                       "Programmbeenden1 &Programm beenden", "ESC1 ESC (hidden)", "Einleitung1 &Einleitung",
                       "Rnt1 &Röntgenprüfung", "Ultraschallprfung1 &Ultraschallprüfung",
                       "Farbeindringverfahren1 &Farbeindringverfahren", "Magnetpulverprfung1 &Magnetpulverprüfung",
                       "Info1 &Info"}));
    // ESC1 is hidden but carries the Escape shortcut, so Escape still reaches it.
    EXPECT_EQ(s.ESC1.Key(), lk::scEscape);

    // Listed in bar order, then submenu order. Names are component names and differ from captions,
    // for example "Wellenlngenbereiche1".
    const Entry entries[] = {
        {{"&Einleitung"}, "Einleitung1", "TFormZFWP"},
        {{"&Röntgenprüfung", "Allgemeines"}, "Allgemeines1", "TFormRoentgen2"},
        {{"&Röntgenprüfung", "Wellenlängenbereiche"}, "Wellenlngenbereiche1", "TFormRoentgenA"},
        {{"&Röntgenprüfung", "Durchstrahlung (schematisch)"}, "Durchstrahlungschematisch1", "TFormRoentgen1"},
        {{"&Ultraschallprüfung", "Allgemeines"}, "Allgemeines2", "TFormUSa"},
        {{"&Ultraschallprüfung", "Impuls-Echo-Verfahren: Ohne Fehler"}, "ImpulsEchoVerfahrenOhneFehler1", "TFormUS1"},
        {{"&Ultraschallprüfung", "Impuls-Echo-Verfahren: Mit Fehler"}, "ImpulsEchoVerfahrenOhneFehler2", "TFormUS2"},
        {{"&Ultraschallprüfung", "Abfahren einer Prüfplatte"}, "AbfahreneinerPrfplatte1", "TFormUS3"},
        {{"&Farbeindringverfahren", "Allgemeines"}, "Allgemeines3", "TFormFarbe1"},
        {{"&Farbeindringverfahren", "Durchführung"}, "Durchfhrung1", "TFormFarbe2"},
        {{"&Magnetpulverprüfung", "Allgemeines"}, "Allgemeines4", "TFormMagnet1"},
        {{"&Magnetpulverprüfung", "Durchführung"}, "Durchfhrung2", "TFormMagnet2"},
        {{"&Info"}, "Info1", "TFormInfo"},
    };
    // Every submenu holds exactly the entries listed for it, in this order.
    for (auto* top : s.MenuItems()) {
        // Top-level items with no submenu are skipped. Their entries have one-element paths and
        // never enter want.
        if (top->Items().empty())
            continue;
        std::vector<std::string> got, want;
        for (auto* m : top->Items())
            got.push_back(m->Name());
        // Keeps table order, so a submenu whose items are reordered fails the comparison.
        for (const auto& e : entries)
            if (e.path.size() == 2 && e.path[0] == top->Caption())
                want.push_back(e.name);
        EXPECT_EQ(got, want) << top->Caption();
    }
    for (const auto& e : entries) {
        SCOPED_TRACE(e.opens);
        // The item the path resolves to must carry the expected component name before it is
        // chosen.
        ASSERT_EQ(h.item(e.path)->Name(), e.name);
        ASSERT_TRUE(h.choose(e.path));
        EXPECT_EQ(h.top().ClassName(), e.opens);
        // Only the opened window is modal; nothing further is stacked on it.
        EXPECT_EQ(h.app().ModalStack().size(), 1u);
        // Escape must close the lesson and return to the start window without ending the program.
        h.esc();
        EXPECT_EQ(&h.top(), &s);
        EXPECT_FALSE(h.ended());
    }
    // Escape on the start window itself ends the program.
    h.esc();
    EXPECT_TRUE(h.ended());
}

TEST(NdtStart, ProgrammBeendenEndsTheProgram)
{
    lk::test::Harness h(ndt::CreateWindows, 800, 600);
    // A single caption string picks a top-level item directly.
    ASSERT_TRUE(h.choose("&Programm beenden"));
    EXPECT_TRUE(h.ended());
}

// ---------------------------------------------------------------- text pages

struct Page {
    std::vector<std::string> path;
    const char* cls;
    const char* caption;
    lk::Rect box800, box1024; // left, top, right, bottom of PaintBoxHaupt
    int left;                 // design x of the lines
    std::vector<int> tops;    // design tops of the lines
    const char* opening;      // how the first line begins
    std::span<const lk::PlacedText> lines;
};

// Each call builds a fresh table of the five text pages. Each page pairs its expected places with
// the form's own line table.
std::vector<Page> pages()
{
    return {
        {{"&Einleitung"}, "TFormZFWP", "Einleitung zur zerstörungsfreien Werkstoffprüfung",
         {25, 20, 780, 480}, {25, 20, 991, 609}, 10, {10, 40, 70, 100, 150, 190, 230, 260, 300, 330, 370, 400},
         "Ziel der zerstörungsfreien Werkstoffprüfung ist die Erkennung von Fehlern an", ndt::TFormZFWP::Lines()},
        {{"&Röntgenprüfung", "Allgemeines"}, "TFormRoentgen2", "Allgemeines zur Röntgenprüfung",
         {25, 20, 780, 480}, {25, 20, 991, 609}, 20, {30, 70, 120, 160, 200, 250, 300, 340, 380},
         "Röntgenstrahlen sind elektromagnetische Schwingungen, im Vergleich zum", ndt::TFormRoentgen2::Lines()},
        {{"&Ultraschallprüfung", "Allgemeines"}, "TFormUSa", "Allgemeines zur Ultraschallprüfung",
         {20, 5, 775, 510}, {26, 6, 992, 652}, 20,
         {5, 35, 65, 95, 135, 165, 195, 235, 265, 305, 335, 365, 405, 435, 465},
         "Die Frequenz von Ultraschallwellen liegt oberhalb der menschlichen Hörschwelle", ndt::TFormUSa::Lines()},
        {{"&Farbeindringverfahren", "Allgemeines"}, "TFormFarbe1", "Allgemeines zum Farbeindringverfahren",
         {20, 40, 770, 480}, {26, 51, 986, 614}, 20, {40, 70, 100, 140, 170, 210, 240, 280, 310, 340},
         "Das Farbeindringverfahren ist zur Lokalisierung von Oberflächenrissen geeignet,", ndt::TFormFarbe1::Lines()},
        {{"&Magnetpulverprüfung", "Allgemeines"}, "TFormMagnet1", "Allgemeines zur Magnetpulverprüfung",
         {20, 40, 770, 440}, {26, 51, 986, 563}, 20, {30, 70, 110, 160, 200, 250, 290},
         "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen und Rissen", ndt::TFormMagnet1::Lines()},
    };
}

// Rows of the box interior (inside its outline) that hold black glyph pixels.
std::vector<bool> inkRows(lk::test::Harness& h, const lk::PaintBox& box)
{
    // The vector is indexed by box y. Row 0 and the last row hold the outline and stay false.
    std::vector<bool> rows(static_cast<size_t>(box.Height()), false);
    // The inner loop stops at the first black pixel of a row.
    for (int y = 1; y < box.Height() - 1; ++y)
        for (int x = 1; x < box.Width() - 1 && !rows[static_cast<size_t>(y)]; ++x)
            rows[static_cast<size_t>(y)] = h.boxPixel("PaintBoxHaupt", x, y) == kBlack;
    return rows;
}

TEST(NdtTextPages, SheetTextLinesAndTheirPlaces)
{
    struct Screen {
        int w, h;
        // The page scale: 1.28 = 1024 / 800 = 768 / 600.
        double f;
    };
    for (const Screen scr : {Screen{800, 600, 1.0}, Screen{1024, 768, 1.28}}) {
        lk::test::Harness h(ndt::CreateWindows, scr.w, scr.h);
        // All five pages open in one harness. Each is closed with Escape before the next is
        // chosen.
        for (const Page& p : pages()) {
            SCOPED_TRACE(std::string(p.cls) + " at " + std::to_string(scr.w));
            ASSERT_TRUE(h.choose(p.path));
            lk::Form& f = h.top();
            ASSERT_EQ(f.ClassName(), p.cls);
            EXPECT_EQ(f.Caption(), p.caption);
            EXPECT_EQ(f.WindowColor(), lk::hex(kNdtGreen));
            lk::PaintBox& box = h.box("PaintBoxHaupt");
            // Box bounds are listed per screen rather than scaled here. For example, the
            // introduction's right edge moves from 780 to 991 while its left stays 25.
            EXPECT_EQ(box.BoundsRect(), scr.w == 800 ? p.box800 : p.box1024);

            // The sheet: black outline, #C1FFC1 inside, the window colour around it.
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 0, 0), kBlack);
            // Corners are the outline, and the pixel one step in is the sheet.
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", box.Width() - 1, box.Height() - 1), kBlack);
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 1, 1), kSheet);
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", box.Width() - 2, box.Height() - 2), kSheet);
            // BoundsRect's right and bottom are exclusive, so these pixels are the first ones
            // outside the box, and they must be window green.
            EXPECT_EQ(h.pixel(box.Left() - 1, box.Top() + 5), kNdtGreen);
            EXPECT_EQ(h.pixel(box.BoundsRect().right, box.Top() + 5), kNdtGreen);
            EXPECT_EQ(h.pixel(box.Left() + 5, box.BoundsRect().bottom), kNdtGreen);

            // The lines: their left, tops and opening, an 18-unit font in the box's face.
            ASSERT_EQ(p.lines.size(), p.tops.size());
            for (size_t i = 0; i < p.lines.size(); ++i) {
                EXPECT_EQ(p.lines[i].x, p.left) << "line " << i;
                EXPECT_EQ(p.lines[i].y, p.tops[i]) << "line " << i;
            }
            EXPECT_EQ(std::string(p.lines[0].text), p.opening);
            lk::Canvas& c = box.Canvas;
            // An 18-unit font scaled by the page factor: 18 at 800, and Round(23.04) = 23 at 1024.
            EXPECT_EQ(c.Font.Height, lk::Round(18 * scr.f));
            EXPECT_EQ(c.Font.Name, "MS Sans Serif");
            EXPECT_FALSE(c.Font.Bold);

            // Black ink lies only in the rows of the lines, each line's ink
            // starting at its scaled top; every line ends inside the box.
            const int left = lk::Round(p.left * scr.f), cell = c.TextHeight("Äg");
            const std::vector<bool> ink = inkRows(h, box);
            std::vector<bool> expected(ink.size(), false);
            for (const auto& line : p.lines) {
                const int top = lk::Round(line.y * scr.f);
                // The row just above each line must be blank, so lines neither start early nor
                // touch the previous line.
                EXPECT_FALSE(ink[static_cast<size_t>(top - 1)]) << line.text;
                // At least one row in [top, top + cell) holds ink.
                EXPECT_TRUE(std::find(ink.begin() + top, ink.begin() + top + cell, true) != ink.begin() + top + cell)
                    << line.text;
                std::fill(expected.begin() + top, expected.begin() + top + cell, true);
                // The text run from the scaled left edge must leave at least the same margin on
                // the right.
                EXPECT_LE(left + c.TextWidth(line.text), box.Width() - left) << line.text;
            }
            for (size_t y = 0; y < ink.size(); ++y) {
                if (ink[y]) {
                    // Asserted so that stray ink stops at the first offending row.
                    ASSERT_TRUE(expected[y]) << "ink outside the lines at row " << y;
                }
            }
            // The lines start at the scaled left edge.
            int firstInk = INT_MAX;
            // The x < firstInk bound shrinks the scan once a black pixel is found, so firstInk
            // ends as the leftmost black column.
            for (int y = 1; y < box.Height() - 1; ++y)
                for (int x = 1; x < firstInk && x < box.Width() - 1; ++x)
                    if (h.boxPixel("PaintBoxHaupt", x, y) == kBlack)
                        firstInk = x;
            EXPECT_GE(firstInk, left);
            // Glyphs may start one pixel right of the scaled edge.
            EXPECT_LE(firstInk, left + 1);

            h.esc();
        }
    }
}

// At 1024 x 768 the factor 1.28 gives Round(23.04) = 23 for the font. The first tops 10, 40, 70
// and 100 become Round(12.8) = 13, Round(51.2) = 51, Round(89.6) = 90 and 128.
TEST(NdtTextPages, IntroductionAt1024UsesA23PixelFontAndScaledTops)
{
    lk::test::Harness h(ndt::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose("&Einleitung"));
    lk::PaintBox& box = h.box("PaintBoxHaupt");
    EXPECT_EQ(box.Canvas.Font.Height, 23);
    const std::vector<bool> ink = inkRows(h, box);
    for (int top : {13, 51, 90, 128}) {
        EXPECT_FALSE(ink[static_cast<size_t>(top - 1)]) << top;
        // Eight rows below the top falls inside the letters' body, so any line there has ink.
        EXPECT_TRUE(ink[static_cast<size_t>(top + 8)]) << top; // the x-height band of the line
    }
}

// ---------------------------------------------------------------- info window

TEST(NdtInfo, CentredGreenWindowWithALowPanel)
{
    lk::test::Harness h(ndt::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose("&Info"));
    auto& info = h.form<ndt::TFormInfo>();
    ASSERT_EQ(&h.top(), &info);
    EXPECT_EQ(info.Caption(), "Information");
    // Compared as left, top, width and height: a 710 x 400 window at 45, 100.
    EXPECT_EQ((lk::Rect{info.Left(), info.Top(), info.Width(), info.Height()}), (lk::Rect{45, 100, 710, 400}));
    EXPECT_EQ(info.WindowColor(), lk::hex(kNdtGreen));
    EXPECT_EQ(info.PanelInfo.BoundsRect(), (lk::Rect{10, 20, 690, 240}));
    // A client pixel left of and above the panel, which starts at 10, 20.
    EXPECT_EQ(h.pixel(5, 5), kNdtGreen);
    h.esc();
    // Escape returns to the start window.
    EXPECT_EQ(h.top().ClassName(), "TFormStart");
}

} // namespace
