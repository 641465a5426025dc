// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the windows the program creates, the start window
// with its gradient, the overview window with its table and the menu that
// opens every lesson, the info window.
#include "harness/harness.h"

#include "metallography/TFormHaupt.h"
#include "metallography/TFormInfo.h"
#include "metallography/TFormMetallo.h"
#include "metallography/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lk::test::Harness;

// kViolet is the window colour that the start, overview and info windows and most lessons are
// expected to have; kSheet is the fill of the overview's box.
constexpr std::uint32_t kViolet = 0x5702E3, kSheet = 0xFFD200, kWhite = 0xFFFFFF, kBlack = 0x000000;

// Builds the SCOPED_TRACE label for a screen, e.g. size(800, 600) gives "800x600".
std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Turns a form's position and size into a rectangle whose right and bottom edges are exclusive,
// e.g. a 1024 x 768 window at (128, 128) gives {128, 128, 1152, 896}.
lk::Rect bounds(const lk::Form& f) { return {f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()}; }

// Pixels of a colour in a rectangle of the top window's picture.
int count(Harness& h, std::uint32_t colour, const lk::Rect& r) { return h.grab(r).count(colour); }

// Lists only the top-level items of a menu bar as "Name Caption", with " (hidden)" added for
// invisible items; submenus are not entered.
std::vector<std::string> menuBar(const lk::Form& f)
{
    std::vector<std::string> bar;
    for (auto* m : f.MenuItems())
        bar.push_back(m->Name() + " " + m->Caption() + (m->Visible() ? "" : " (hidden)"));
    return bar;
}

// ---------------------------------------------------------------- program

TEST(MetallographyProgram, CreatesEveryWindowInItsOrder)
{
    Harness h(metallography::CreateWindows, 800, 600);
    std::vector<std::string> names;
    for (auto* f : h.app().Forms())
        names.push_back(f->ClassName());
    // All 28 windows, compared in creation order: TFormHaupt comes first and TFormInfo last, so
    // adding or moving a window changes this list.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "TFormHaupt",     "TFormMetallo",   "TFormMakroEin",      "TFormMakroAuf",  "TFormMakroSt1",
                         "TFormMakroCr1",  "TFormLMEin2",    "TFormLMEin",         "TFormEWellenl",  "TFormLMSchema",
                         "TFormLM45C1",    "TFormLMCrNi1",   "TFormXRay1",         "TFormXRay2",     "TFormEDXWEg",
                         "TFormREMEDXEin", "TFormREMEDX",    "TFormREMEDXGraphit", "TFormREMBSEEin", "TFormREMSEEin",
                         "TFormREMEin",    "TFormREMWechsel", "TFormREMRaster",    "TFormREMBSE",    "TFormREMSE",
                         "TFormREMAvT",    "TFormREMCrNi1",  "TFormInfo"}));
    EXPECT_EQ(h.app().MainForm()->ClassName(), "TFormHaupt");
    EXPECT_EQ(h.top().ClassName(), "TFormHaupt");
    // At start the main window shows without any modal window, so the stack is empty; each menu
    // choice in later tests pushes onto it.
    EXPECT_TRUE(h.app().ModalStack().empty());
}

// Of all the program's windows only the raster-scan lesson opens maximised
// (the SE and BSE detector lessons keep their capped size, which a window
// manager would otherwise stretch over a wide screen).
TEST(MetallographyProgram, OnlyTheRasterScanLessonOpensMaximised)
{
    // The screen is wider than 1024 pixels, so the capped lessons and the one maximised lesson
    // show different bounds.
    Harness h(metallography::CreateWindows, 1280, 1024);
    std::vector<std::string> maximised;
    for (auto* f : h.app().Forms())
        if (f->WindowState() == lk::wsMaximized)
            maximised.push_back(f->ClassName());
    EXPECT_EQ(maximised, (std::vector<std::string>{"TFormREMRaster"}));
}

// ---------------------------------------------------------------- start window

TEST(MetallographyStart, PanelLabelsAndGradientOnEveryScreen)
{
    // One screen size and the panel origin expected on it.
    struct Case {
        int w, h;
        int panelLeft, panelTop;
    };
    // 1280 x 1024 is taller than the gradient: below its last line the window colour shows.
    const Case cases[] = {{800, 600, 50, 75}, {1024, 768, 162, 159}, {1280, 1024, 290, 287}};
    // Gradient line i lies at y = 3i, 3 pixels thick, in these colours.
    struct Line {
        int i;
        std::uint32_t colour;
    };
    constexpr Line lines[] = {{1, 0xFFFE00}, {2, 0xFEFD01}, {64, 0xC0BF3F}, {128, 0x807F7F},
                              {180, 0x4C4BB3}, {254, 0x0201FD}, {255, 0x0100FE}};
    for (const auto& k : cases) {
        SCOPED_TRACE(size(k.w, k.h));
        Harness h(metallography::CreateWindows, k.w, k.h);
        auto& s = h.form<metallography::TFormHaupt>();
        EXPECT_EQ(s.Caption(), "Untersuchungsverfahren in der Metallographie");
        EXPECT_EQ(s.WindowColor(), lk::hex(kViolet));
        EXPECT_EQ(bounds(s), (lk::Rect{0, 0, k.w, k.h}));
        // The panel is always 700 x 350. Its left edge is (w - 700) / 2, e.g. 50 on an 800-pixel
        // screen, and the listed tops follow (h - 450) / 2, e.g. 75 on a 600-pixel screen.
        EXPECT_EQ(s.Panel1.BoundsRect(), (lk::Rect{k.panelLeft, k.panelTop, k.panelLeft + 700, k.panelTop + 350}));
        EXPECT_EQ(s.StatusBar1.SimpleText(), "ESC = Abbruch");

        // The three title labels share this font: Helvetica at 24 points, bold and black.
        const lk::Font title{"helvetica", 24, true, lk::clBlack};
        // The labels sit 100 pixels apart, at tops 40, 140 and 240.
        int top = 40;
        for (const auto* l : {&s.Label1, &s.Label2, &s.Label3}) {
            EXPECT_EQ(l->Left(), 70) << l->Name();
            EXPECT_EQ(l->Top(), top) << l->Name();
            EXPECT_EQ(l->GetFont(), title) << l->Name();
            top += 100;
        }
        EXPECT_EQ(s.Label1.Caption(), "Makroskopie/Mikroskopie");
        EXPECT_EQ(s.Label2.Caption(), "und Analytik ");
        EXPECT_EQ(s.Label3.Caption(), "in der Metallographie");

        // Each line is 3 pixels thick and spans the whole screen width (the
        // panel lies above the window's picture, which holds the gradient).
        const int ch = s.ClientHeight();
        // Each line is checked at the left edge, the middle and the right edge of the screen, over
        // its three rows 3i - 1 to 3i + 1.
        for (const auto& l : lines) {
            const int y = 3 * l.i;
            if (y + 1 >= ch)
                continue;
            for (int x : {0, k.w / 2, k.w - 1})
                for (int dy : {-1, 0, 1})
                    EXPECT_EQ(h.pixel(x, y + dy), l.colour) << "line " << l.i << " at " << x << "," << y + dy;
        }
        // Above the first line the window colour shows.
        EXPECT_EQ(h.pixel(k.w / 2, 0), kViolet);
        EXPECT_EQ(h.pixel(k.w / 2, 1), kViolet);
        if (ch > 770) {
            EXPECT_EQ(h.pixel(k.w - 1, 766), 0x0100FEu);
            EXPECT_EQ(h.pixel(0, 767), kViolet);
            EXPECT_EQ(h.pixel(k.w / 2, ch - 1), kViolet);
        }
    }
}

TEST(MetallographyStart, MenuOpensOverviewAndInfoAndEnds)
{
    Harness h(metallography::CreateWindows, 800, 600);
    auto& s = h.form<metallography::TFormHaupt>();
    // "bersicht1" is the item's name as it stands; the list is compared exactly, in menu order.
    EXPECT_EQ(menuBar(s), (std::vector<std::string>{"Beenden1 &Ende", "bersicht1 &Übersicht", "ESC1 ESC (hidden)",
                                                    "Info1 &Info"}));
    // The hidden item carries the Escape shortcut that h.esc() uses to close windows.
    EXPECT_EQ(s.ESC1.Key(), lk::scEscape);

    // Each window opened from the start menu closes with Esc and returns to the start window
    // without ending the program.
    ASSERT_TRUE(h.choose("&Übersicht"));
    EXPECT_EQ(h.top().ClassName(), "TFormMetallo");
    h.esc();
    EXPECT_EQ(&h.top(), &s);
    ASSERT_TRUE(h.choose("&Info"));
    EXPECT_EQ(h.top().ClassName(), "TFormInfo");
    h.esc();
    EXPECT_EQ(&h.top(), &s);
    EXPECT_FALSE(h.ended());
    // Only "&Ende" ends the program from the start window.
    ASSERT_TRUE(h.choose("&Ende"));
    EXPECT_TRUE(h.ended());
}

// ---------------------------------------------------------------- overview window

TEST(MetallographyOverview, BoxAndTableOnEveryScreen)
{
    struct Case {
        int w, h;
        // e.g. 768 / 600 x 60 = 76.8, which rounds to 77; 1024 gives 102.4, which rounds to 102.
        int statusRoom; // Round(H / 600 x 60)
    };
    const Case cases[] = {{800, 600, 60}, {1024, 768, 77}, {1280, 1024, 102}};
    for (const auto& k : cases) {
        SCOPED_TRACE(size(k.w, k.h));
        Harness h(metallography::CreateWindows, k.w, k.h);
        ASSERT_TRUE(h.choose("&Übersicht"));
        auto& o = h.form<metallography::TFormMetallo>();
        ASSERT_EQ(&h.top(), &o);
        EXPECT_EQ(o.Caption(), "Makroskopie und Mikroskopie");
        EXPECT_EQ(o.WindowColor(), lk::hex(kViolet));
        EXPECT_EQ(bounds(o), (lk::Rect{0, 0, k.w, k.h}));
        EXPECT_EQ(o.StatusBar1.SimpleText(), "ESC = Abbruch");

        // The box keeps its 780 x 480 pixels, centred across and set a little
        // above the middle to leave room for the status bar.
        const int left = (o.ClientWidth() - 780) / 2, top = (o.ClientHeight() - 480 - k.statusRoom) / 2;
        // The box keeps its size on every screen; only its offset within the client area changes.
        EXPECT_EQ(o.PaintBoxHaupt.BoundsRect(), (lk::Rect{left, top, left + 780, top + 480}));
        // Two pixels left of the box the window colour shows, so the box paints nothing outside
        // its bounds.
        EXPECT_EQ(h.pixel(left - 2, top + 100), kViolet);

        // Sheet, edge, white frames with black outlines.
        auto box = [&](int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); };
        // The box's opposite corners hold the black outline, and inside it the sheet colour fills
        // the gaps between the frames.
        EXPECT_EQ(box(0, 0), kBlack);
        EXPECT_EQ(box(779, 479), kBlack);
        EXPECT_EQ(box(5, 5), kSheet);
        EXPECT_EQ(box(260, 200), kSheet);
        EXPECT_EQ(box(400, 450), kSheet);
        // The three frames start at x 10, 270 and 530. Each is 240 pixels wide (x0 to x0 + 239)
        // and spans rows 20 to 399; each edge is probed for its black outline.
        for (int x0 : {10, 270, 530}) {
            EXPECT_EQ(box(x0, 200), kBlack) << x0;
            EXPECT_EQ(box(x0 + 239, 200), kBlack) << x0;
            EXPECT_EQ(box(x0 + 100, 20), kBlack) << x0;
            EXPECT_EQ(box(x0 + 100, 399), kBlack) << x0;
            EXPECT_EQ(box(x0 + 5, 380), kWhite) << x0;
            EXPECT_EQ(box(x0 + 120, 25), kWhite) << x0; // above the headings
        }

        // Text in each column where the table has lines, none where it has not.
        auto ink = [&](int x1, int y1, int x2, int y2) {
            // The coordinates are relative to the box and are shifted by its offset into window
            // coordinates, because count() grabs from the top window's picture.
            return count(h, kBlack, {left + x1, top + y1, left + x2, top + y2});
        };
        // More than 20 black pixels in a 20-row band counts as a line of text; the first two
        // columns share these six rows.
        for (int y : {30, 100, 130, 160, 190, 220}) {
            EXPECT_GT(ink(40, y, 240, y + 20), 20) << "Makroskopie, line at " << y;
            EXPECT_GT(ink(300, y, 500, y + 20), 20) << "Lichtmikroskopie, line at " << y;
        }
        // The Lichtmikroskopie column has one more line, at row 250.
        EXPECT_GT(ink(300, 250, 500, 270), 20);
        // The Rasterelektronenmikroskopie column is the longest, with ten lines down to row 320.
        for (int y : {30, 60, 100, 130, 160, 190, 220, 260, 290, 320})
            EXPECT_GT(ink(545, y, 765, y + 20), 20) << "Rasterelektronenmikroskopie, line at " << y;
        // Below its last line each column must hold no black pixels: from row 250 in the first
        // column, 280 in the second and 350 in the third, down to the frames' bottom.
        EXPECT_EQ(ink(15, 250, 245, 395), 0);
        EXPECT_EQ(ink(275, 280, 505, 395), 0);
        EXPECT_EQ(ink(535, 350, 765, 395), 0);
    }
}

// Every lesson of the overview menu: where it is, the window it opens and that
// window's caption and colour.
struct Lesson {
    // menu is the overview's top-level caption; item and name are the submenu entry's caption and
    // Name; opens is the class name of the window it shows.
    const char* menu;
    const char* item;
    const char* name;
    const char* opens;
    const char* caption;
    std::uint32_t colour;
};

// The window colour that some lessons have instead of kViolet.
constexpr std::uint32_t kYellow = 0xFFFF00;
// Listed in menu order. The submenu check filters this table by menu, so each submenu's entries
// must stay in this order. Captions are compared exactly, including their double spaces and
// trailing blanks.
const Lesson kLessons[] = {
    {"&Makroskopie", "Einleitung", "Allgemeines1", "TFormMakroEin", "Einleitung zur Makroskopie", kViolet},
    {"&Makroskopie", "Bilderfassung mit dem Stereomikroskop", "BilderfassungmitStereomikroskop1", "TFormMakroAuf",
     "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop", kViolet},
    {"&Makroskopie", "Korrosion an einem unlegierten Stahl", "KorrosionimunlegiertenStahl1", "TFormMakroSt1",
     "Korrosion an einem unlegierten Stahl", kViolet},
    {"&Makroskopie", "Untersuchungen an einem ferritischen Chromstahl", "UntersuchungenaneinemferritischenChromstahl1",
     "TFormMakroCr1", "Belag auf einem ferritischen Chromstahl", kViolet},
    {"&Lichtmikroskopie", "Möglichkeiten und Probenpräparation", "Allgemeines2", "TFormLMEin",
     "Lichtmikroskopie: Möglichkeiten und Probenpräparation", kViolet},
    {"&Lichtmikroskopie", "Grenzen der Lichtmikroskopie", "GrenzenderLichtmikroskopie1", "TFormLMEin2",
     "Lichtmikroskopie: Grenzen der Lichtmikroskopie", kViolet},
    {"&Lichtmikroskopie", "Nuztzbare Wellenlängenbereiche in der Mikroskopie und Analytik ", "Wellenlngenbereiche1",
     "TFormEWellenl", "Wellenlängenbereiche", kViolet},
    {"&Lichtmikroskopie", "Schematische Darstellung eines Lichtmikroskopes", "Lichtwelle1", "TFormLMSchema",
     "Strahlengang in einem Auflichtmikroskop (schematisch)", 0x665AF3},
    {"&Lichtmikroskopie", "Aufnahmen:  CK45", "AufnahmenCK451", "TFormLM45C1", "Unlegierter Vergütungsstahl CK 45",
     kViolet},
    {"&Lichtmikroskopie", "Aufnahmen:  Austenitischer Chrom-Nickel-Stahl", "AufnahmenAustenitischerChromNickelstahl1",
     "TFormLMCrNi1", "Austenitischer Chrom-Nickel-Stahl", kViolet},
    {"&Rasterelektronenmikroskop", "Einleitung", "Grundlagen3", "TFormREMEin",
     "Einleitung zur Rasterelektronenmikroskopie", kViolet},
    {"&Rasterelektronenmikroskop", "Wechselwirkungen zwischen Primärelektronenstrahl und Probe", "Wechselwirkungen1",
     "TFormREMWechsel", "Wechselwirkungen zwischen Primärelektronenstrahl und Probe", kViolet},
    {"&Rasterelektronenmikroskop", "Strahlengang beim REM", "StrahlengangbeimREM1", "TFormREMRaster",
     "Strahlengang beim Rasterelektronenmikroskop", kYellow},
    {"&Rasterelektronenmikroskop", "Sekundärelektronendetektor (SE-Detektor)", "SEDetektor2", "TFormREMSEEin",
     "Rasterelektronenmikroskopie: Sekundärelektronendetektor", kViolet},
    {"&Rasterelektronenmikroskop", "Schema eines SE-Detektor", "SEDetektor1", "TFormREMSE",
     "Sekundärelektronendetektor (schematisch)", kYellow},
    {"&Rasterelektronenmikroskop", "Rückstreuelektronendetektor (BSE-Detektor)", "Rckstreuelektronendetektor1",
     "TFormREMBSEEin", "Rasterelektronenmikroskopie: Rückstreuelektronendetektor", kViolet},
    {"&Rasterelektronenmikroskop", "Schema eines BSE-Detektor", "BSEDetektor1", "TFormREMBSE",
     "Rückstreuelektronendetektor (schematisch)", kYellow},
    {"&Rasterelektronenmikroskop", "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor",
     "CharakteristischeBruchflchen1", "TFormREMAvT", "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor",
     kViolet},
    {"&Rasterelektronenmikroskop", "Chrom-Nickel-Stahl mit BSE/SE-Detektor", "CromNickelStahlmitBSESEDetektor1",
     "TFormREMCrNi1", "Austenitischer Chrom-Nickel-Stahl", kViolet},
    {"&Mikrobereichsanalysen", "Einleitung", "Grundlagen2", "TFormREMEDXEin", "Mikrobereichsanalyse mittels Spektroskopie",
     kViolet},
    {"&Mikrobereichsanalysen", "Charakteristische Röntgenstrahlen: Ionisation", "CharakteristischeRntgenstrahlen1",
     "TFormXRay1", "Charakteristische Röntgenstrahlen 1", 0xFFFF7F},
    {"&Mikrobereichsanalysen", "Charakteristische Röntgenstrahlen: K-L-M-Linienspektrum", "KLMLinien1", "TFormXRay2",
     "Charakteristische Röntgenstrahlen 2", 0xFFFF7F},
    {"&Mikrobereichsanalysen", "Schematische Darstellung EDX/WDX-Detektor", "SchematischeDarstellungWDXDetektor2",
     "TFormREMEDX", "Mikrobereichsanalyse mittels EDX und WDX", kViolet},
    {"&Mikrobereichsanalysen", "Schematische Darstellung EDX-Detektor", "Wirkungsweise1", "TFormEDXWEg",
     "Schematische Darstellung EDX", kYellow},
    {"&Mikrobereichsanalysen", "EDX-Spektrum/Gusseisen", "EDXSpektrumGusseisen1", "TFormREMEDXGraphit",
     "EDX-Spektrum: Gusseisen", kViolet},
};

// Returns the form's first StatusBar component, or nullptr when it has none; every lesson is
// expected to have one.
const lk::StatusBar* statusBarOf(const lk::Form& f)
{
    for (auto* c : f.Components())
        if (auto* s = dynamic_cast<const lk::StatusBar*>(c))
            return s;
    return nullptr;
}

TEST(MetallographyOverview, MenuOpensEveryLessonAndEscClosesOneWindowAtATime)
{
    Harness h(metallography::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose("&Übersicht"));
    auto& o = h.form<metallography::TFormMetallo>();
    ASSERT_EQ(&h.top(), &o);
    // Ende and ESC come before the four submenus, one for each lesson group in kLessons.
    EXPECT_EQ(menuBar(o), (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)", "Makroskopie1 &Makroskopie",
                                                    "Lichtmikroskopie1 &Lichtmikroskopie",
                                                    "Rasterelektronenmikroskop1 &Rasterelektronenmikroskop",
                                                    "Mikrobereichsanalysen1 &Mikrobereichsanalysen"}));
    // Each submenu holds exactly its lessons, in this order.
    for (auto* top : o.MenuItems()) {
        // For each top item its entries are compared with the lessons whose menu matches its
        // caption; "&Ende" and "ESC" have no entries and match no lesson, so both lists stay
        // empty.
        std::vector<std::string> got, want;
        for (auto* m : top->Items())
            got.push_back(m->Name() + " " + m->Caption());
        for (const auto& l : kLessons)
            if (top->Caption() == l.menu)
                want.push_back(std::string(l.name) + " " + l.item);
        EXPECT_EQ(got, want) << top->Caption();
    }

    // Each lesson is opened, checked and closed twice: once with Esc and once with "&Ende".
    for (const auto& l : kLessons) {
        SCOPED_TRACE(l.opens);
        ASSERT_TRUE(h.choose({l.menu, l.item}));
        lk::Form& f = h.top();
        EXPECT_EQ(f.ClassName(), l.opens);
        EXPECT_EQ(f.Caption(), l.caption);
        EXPECT_EQ(f.WindowColor(), lk::hex(l.colour));
        // Two modal windows are open here, the overview and the lesson, matching the depth that
        // the monkey test allows.
        EXPECT_EQ(h.app().ModalStack().size(), 2u);
        const lk::StatusBar* bar = statusBarOf(f);
        ASSERT_NE(bar, nullptr);
        // Only TFormEDXWEg has a leading space in its status text.
        EXPECT_EQ(bar->SimpleText(), std::string(l.opens) == "TFormEDXWEg" ? " ESC = Abbruch" : "ESC = Abbruch");
        ASSERT_GE(f.MenuItems().size(), 2u);
        EXPECT_EQ(menuBar(f)[0], "Ende1 &Ende");
        // The EDX chain lists its "&Start" between "&Ende" and the hidden "ESC".
        const size_t esc = std::string(l.opens) == "TFormEDXWEg" ? 2 : 1;
        // Guards the index below, since a menu with fewer items would make menuBar(f)[esc] read
        // past the end.
        ASSERT_GT(menuBar(f).size(), esc);
        EXPECT_EQ(menuBar(f)[esc], "ESC1 ESC (hidden)");

        // Esc closes the lesson only; "&Ende" does the same.
        h.esc();
        // Closing the lesson returns to the overview, not to the start window.
        EXPECT_EQ(&h.top(), &o);
        ASSERT_TRUE(h.choose({l.menu, l.item}));
        ASSERT_TRUE(h.choose("&Ende"));
        EXPECT_EQ(&h.top(), &o);
    }
    // The next Esc closes the overview, the one after ends the program.
    h.esc();
    // The overview closes back to the start window, which stays open until one more Esc.
    EXPECT_EQ(h.top().ClassName(), "TFormHaupt");
    EXPECT_FALSE(h.ended());
    h.esc();
    EXPECT_TRUE(h.ended());
}

TEST(MetallographyLessons, FillTheScreenUpTo1024x768)
{
    // Wider than 1024 pixels every lesson is a 1024 x 768 window centred on the
    // screen, while start and overview window keep filling the screen.
    Harness h(metallography::CreateWindows, 1280, 1024);
    for (const auto& l : kLessons) {
        const lk::Form& f = h.form(l.opens);
        // Each lesson is centred: (1280 - 1024) / 2 = 128 and (1024 - 768) / 2 = 128, so it spans
        // {128, 128, 1152, 896}.
        EXPECT_EQ(bounds(f), (lk::Rect{128, 128, 1152, 896})) << l.opens;
    }
    EXPECT_EQ(bounds(h.form("TFormHaupt")), (lk::Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(bounds(h.form("TFormMetallo")), (lk::Rect{0, 0, 1280, 1024}));

    // A separate harness at 800 x 600, where each lesson fills the whole screen.
    Harness small(metallography::CreateWindows, 800, 600);
    for (const auto& l : kLessons)
        EXPECT_EQ(bounds(small.form(l.opens)), (lk::Rect{0, 0, 800, 600})) << l.opens;
}

// ---------------------------------------------------------------- info window

TEST(MetallographyInfo, CentredVioletWindowWithCreditsAtTheirPlaces)
{
    Harness h(metallography::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose("&Info"));
    auto& info = h.form<metallography::TFormInfo>();
    ASSERT_EQ(&h.top(), &info);
    EXPECT_EQ(info.Caption(), "Information");
    // The 710 x 400 window is centred: (1024 - 710) / 2 = 157 and (768 - 400) / 2 = 184.
    EXPECT_EQ(bounds(info), (lk::Rect{157, 184, 867, 584}));
    EXPECT_EQ(info.WindowColor(), lk::hex(kViolet));
    EXPECT_EQ(info.PanelInfo.BoundsRect(), (lk::Rect{10, 20, 690, 340}));
    // (5, 5) lies left of and above the panel, which starts at (10, 20), so the window colour
    // shows there.
    EXPECT_EQ(h.pixel(5, 5), kViolet);

    struct Place {
        const lk::Label* label;
        int x, y;
    };
    // The expected top-left corner of each label within the panel; Label4 and Label5 sit in the
    // right half.
    const Place places[] = {{&info.Label2, 9, 16}, {&info.Label3, 9, 45}, {&info.Label1, 9, 98},
                            {&info.Label6, 9, 130},     {&info.Label4, 327, 190},   {&info.Label5, 335, 224}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.label->Caption());
        EXPECT_TRUE(p.label->Visible());
        EXPECT_EQ(p.label->Left(), p.x);
        EXPECT_EQ(p.label->Top(), p.y);
        // The panel is 680 pixels wide (690 - 10), so no label may reach past its right edge.
        EXPECT_LE(p.label->Left() + p.label->Width(), 680); // inside the panel
        EXPECT_EQ(p.label->GetFont(), (lk::Font{"MS Sans Serif", 14, true, lk::clBlack}));
    }
    EXPECT_EQ(info.Label2.Caption(), "Bildschirmeinstellungen:");
    EXPECT_EQ(info.Label3.Caption(), "800x600 oder 1024x768");
    // Only the ends of these two captions are compared.
    EXPECT_TRUE(info.Label6.Caption().ends_with("für die Bereitstellung digitaler Bilder"));
    EXPECT_TRUE(info.Label5.Caption().ends_with("April 2003"));
    // Esc closes the info window and returns to the start window.
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormHaupt");
}

} // namespace
