// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: the start window's layout on three screens, its menu into
// every lesson window, the info window, and the two text pages on phase
// diagrams.
#include "harness/harness.h"

#include "phases/TFormInfo.h"
#include "phases/TFormStart.h"
#include "phases/binary/TFormAllZudia.h"
#include "phases/binary/TFormEntZu.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colours are 24-bit values compared directly with the harness's pixel readings; kSheet is the
// page colour expected inside the black frame of the text pages below.
constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kSheet = 0xFFFF7F;

// Builds a trace label such as "800x600", so a failing case in the size loop names its screen.
std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Holds width and height in the last two fields, unlike the BoundsRect values below, which hold
// right and bottom.
lk::Rect bounds(const lk::Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }

// ---------------------------------------------------------------- start window

struct StartCase {
    int w, h;
    lk::Rect panel;  // left, top, right, bottom
    int labelLeft;
    // Expected tops of Label1, Label2 and Label3, in that order, all at the shared labelLeft.
    int labelTops[3];
};

// Each row's panel starts w/8 from the left and spans 3/4 of the width and half the height; for
// example, on 800 x 600 it runs from 100 to 700 and is 300 rows high.
TEST(PhasesStart, PanelAndLabelsFollowTheScreenWidth)
{
    // On 1280 x 1024 the layout keeps growing with the screen (no 1024 x 768 cap).
    const StartCase cases[] = {
        {800, 600, {100, 100, 700, 400}, 30, {50, 130, 210}},
        {1024, 768, {128, 142, 896, 526}, 38, {64, 166, 269}},
        {1280, 1024, {160, 206, 1120, 718}, 48, {80, 208, 336}},
    };
    // A fresh Harness per case, because the screen size is fixed when the harness is built.
    for (const auto& k : cases) {
        SCOPED_TRACE(sizeName(k.w, k.h));
        lk::test::Harness h(phases::CreateWindows, k.w, k.h);
        // The ASSERT on the next line stops the case before any member is read if the start window
        // is not the one on top.
        auto& s = h.form<phases::TFormStart>();
        ASSERT_EQ(&h.top(), &s);
        EXPECT_EQ(s.Caption(),
                  "Zustandsschaubilder / Eisen-Kohlenstoff-Schaubild / Grundlagen der Wärmebehandlung von Stählen");
        EXPECT_EQ(s.WindowColor(), lk::clBlack);
        // The start window covers the whole screen, so its width and height equal the case's
        // screen size.
        EXPECT_EQ(bounds(s), (lk::Rect{0, 0, k.w, k.h}));
        EXPECT_EQ(s.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

        // Compared in right/bottom form, matching the panel field of StartCase.
        EXPECT_EQ(s.PanelHaupt.BoundsRect(), k.panel);
        EXPECT_EQ(s.PanelHaupt.Caption(), "");
        const lk::Font title{"adobe-helvetica", 24, true, lk::clBlack};
        const lk::Label* labels[] = {&s.Label1, &s.Label2, &s.Label3};
        // Index i pairs each label with its expected top; all three must carry the same bold
        // 24-point title font.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(labels[i]->Left(), k.labelLeft);
            EXPECT_EQ(labels[i]->Top(), k.labelTops[i]);
            EXPECT_EQ(labels[i]->GetFont(), title);
        }
        EXPECT_EQ(s.Label1.Caption(), "Grundlagen binärer Zustandsschaubilder");
        EXPECT_EQ(s.Label2.Caption(), "Zustandsschaubild Eisen-Kohlenstoff");
        EXPECT_EQ(s.Label3.Caption(), "Grundlagen der Wärmebehandlung von Stählen");

        // The micrograph: larger than the screen, so only its top-left part shows, unscaled.
        EXPECT_EQ(s.Image1.Picture().Width(), 1200);
        EXPECT_EQ(s.Image1.Picture().Height(), 865);
        EXPECT_FALSE(s.Image1.Center());
        EXPECT_EQ(s.Image1.Left(), 0);
        EXPECT_EQ(s.Image1.Top(), 0);
        // The image control is as wide as the client area, whatever the picture's own 1200-pixel
        // width.
        EXPECT_EQ(s.Image1.Width(), s.ClientWidth());
    }
}

// Comparing whole vectors fails on any missing, extra or reordered class name among the 34
// expected.
TEST(PhasesStart, CreatesAllWindowsInOrder)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    const std::vector<std::string> order = {
        "TFormStart",     "TFormAbZuTyp1",  "TFormAbZuTyp2",  "TFormAllEKD",        "TFormAllZudia",
        "TFormAllZTAZTU", "TFormEKD06",     "TFormEKD12",     "TFormEKD30",         "TFormEKDGesamt",
        "TFormEKDmetastabil", "TFormEntZu", "TFormZuTyp1",    "TFormZuTyp2",        "TFormZuTyp3",
        "TFormZuTyp4",    "TFormZuTyp5",    "TFormZuTyp6",    "TFormZZAll",         "TFormDefWarm",
        "TFormZTAcon045", "TFormZTAcon070", "TFormZTAiso045", "TFormZTUCon045",     "TFormZTUCon07",
        "TFormZTUi045",   "TFormZTUi07",    "TFormZTAZTU045", "TFormGlueh",         "TFormVersch",
        "TFormVergueten", "TFormNormal",    "TFormHaerten",   "TFormInfo"};
    // Class names in the order app().Forms() yields them.
    std::vector<std::string> created;
    for (const lk::Form* f : h.app().Forms())
        created.push_back(f->ClassName());
    EXPECT_EQ(created, order);
}

// Every item of the start menu opens its window modally; Esc returns to the start window.
TEST(PhasesStart, MenuOpensEveryWindowAndEscReturns)
{
    // A menu path from the top-level item down, and the class name of the window it must bring up.
    struct Entry {
        std::vector<std::string> path;
        const char* window;
    };
    // These captions are used exactly as given, including the '&' markers and the trailing blank
    // in the two "Entstehung:" items.
    const std::string zu = "Zustandsschaubilder", ekd = "Zustandsschaubild &Eisen-Kohlenstoff",
                      zeit = "Zeitabhängige Zustandsänderungen", wb = "&Wärmebehandlung";
    // All 33 windows except TFormStart are reached here; TFormInfo is reached through a top-level
    // item.
    const Entry entries[] = {
        {{zu, "Allgemeines zu Zustandsschaubildern"}, "TFormAllZudia"},
        {{zu, "Entstehung von Zustandsschaubildern"}, "TFormEntZu"},
        {{zu, "Entstehung: Vollkommene Löslichkeit im flüssigen und festen Zustand "}, "TFormAbZuTyp1"},
        {{zu, "Entstehung: Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand "},
         "TFormAbZuTyp2"},
        {{zu, "Vollkommene Löslichkeit im flüssigen und festen Zustand (\"Typ 1\")"}, "TFormZuTyp1"},
        {{zu, "Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand (\"Typ 2\")"},
         "TFormZuTyp2"},
        {{zu, "Eutektisches System mit begrenzter Löslichkeit (\"Typ 3\")"}, "TFormZuTyp3"},
        {{zu, "Peritektisches System mit begrenzter Löslichkeit (\"Typ 4\")"}, "TFormZuTyp4"},
        {{zu, "System intermediäre Phase (\"Typ 5\")"}, "TFormZuTyp5"},
        {{zu, "System mit Umwandlung im festen Zustand (\"Typ 6\")"}, "TFormZuTyp6"},
        {{ekd, "Allgemeines"}, "TFormAllEKD"},
        {{ekd, "EKS-metastabiler und stabiler Zustand"}, "TFormEKDGesamt"},
        {{ekd, "Abkühlung bei 0.6 % Kohlenstoff"}, "TFormEKD06"},
        {{ekd, "Abkühlung bei 1.2 % Kohlenstoff"}, "TFormEKD12"},
        {{ekd, "Abkühlung bei 3.0 % Kohlenstoff"}, "TFormEKD30"},
        {{ekd, "EKS-metastabil (Austenit, Ferrit, Perlit)"}, "TFormEKDmetastabil"},
        {{zeit, "Allgemeines"}, "TFormZZAll"},
        {{zeit, "ZTA/ZTU-Schaubilder"}, "TFormAllZTAZTU"},
        {{zeit, "Kontinuierliches ZTA-Schaubild (C=0.45%)"}, "TFormZTAcon045"},
        {{zeit, "Kontinuierliches ZTA-Schaubild (C=0.70%)"}, "TFormZTAcon070"},
        {{zeit, "Isothermes ZTA-Schaubild (C=0.45%)"}, "TFormZTAiso045"},
        {{zeit, "Kontinuierliches ZTU-Schaubild (C=0.45%)"}, "TFormZTUCon045"},
        {{zeit, "Kontinuierliches ZTU-Schaubild (C=0.70%)"}, "TFormZTUCon07"},
        {{zeit, "Isothermes ZTU-Schaubild (C=0.45%)"}, "TFormZTUi045"},
        {{zeit, "Isothermes ZTU-Schaubild (C=0.70%)"}, "TFormZTUi07"},
        {{wb, "Definition"}, "TFormDefWarm"},
        {{wb, "ZTA-ZTU-Schaubild"}, "TFormZTAZTU045"},
        {{wb, "Glühverfahren"}, "TFormGlueh"},
        {{wb, "Härten"}, "TFormHaerten"},
        {{wb, "Normalglühen"}, "TFormNormal"},
        {{wb, "Vergüten"}, "TFormVergueten"},
        {{wb, "Vergütungsschaubild"}, "TFormVersch"},
        {{"&Info"}, "TFormInfo"},
    };
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    lk::Form& start = h.top();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.window);
        // ASSERT, because every later check would otherwise run against the wrong window.
        ASSERT_TRUE(h.choose(e.path));
        lk::Form& opened = h.top();
        EXPECT_EQ(opened.ClassName(), e.window);
        // Only the opened window is on the modal stack; the start window underneath does not
        // count.
        EXPECT_EQ(h.app().ModalStack().size(), 1u);
        EXPECT_FALSE(opened.Caption().empty());
        h.esc();
        EXPECT_EQ(&h.top(), &start);
        // Esc on a lesson window must only close it, not end the program.
        EXPECT_FALSE(h.ended());
        // Reopening shows the very same window object.
        ASSERT_TRUE(h.choose(e.path));
        EXPECT_EQ(&h.top(), &opened);
        h.esc();
    }
    // Esc on the start window itself is what ends the program.
    h.esc();
    EXPECT_TRUE(h.ended());
}

TEST(PhasesStart, InfoWindowLayout)
{
    lk::test::Harness h(phases::CreateWindows, 1024, 768);
    ASSERT_TRUE(h.choose("&Info"));
    auto& info = h.form<phases::TFormInfo>();
    ASSERT_EQ(&h.top(), &info);
    EXPECT_EQ(info.Caption(), "Information");
    EXPECT_EQ(info.WindowColor(), lk::hex(0xFF5E01));
    // Centred on 1024 x 768: (1024 - 760) / 2 = 132 and (768 - 400) / 2 = 184.
    EXPECT_EQ(bounds(info), (lk::Rect{132, 184, 760, 400}));
    EXPECT_EQ(info.PanelInfo.BoundsRect(), (lk::Rect{10, 20, 730, 340}));
    // Listed by position from top to bottom, not by label number; all six labels share one font.
    const std::pair<const lk::Label*, lk::Point> places[] = {
        {&info.Label2, {9, 16}}, {&info.Label3, {9, 45}}, {&info.Label1, {9, 98}},
        {&info.Label6, {9, 130}},     {&info.Label4, {327, 190}},   {&info.Label5, {335, 224}}};
    for (const auto& [label, at] : places) {
        EXPECT_EQ(label->Left(), at.x);
        EXPECT_EQ(label->Top(), at.y);
        EXPECT_EQ(label->GetFont(), (lk::Font{"MS Sans Serif", 14, true, lk::clBlack}));
    }
    EXPECT_EQ(info.Label6.Caption(), "für die Bereitstellung digitaler Bilder");
    EXPECT_TRUE(info.Label5.Caption().ends_with("April 2003"));
}

// ---------------------------------------------------------------- text pages

struct PageCase {
    const char* item;
    const char* window;
    // The caption is checked separately, because it need not match the menu item's text.
    const char* caption;
};
const PageCase kPages[] = {
    {"Allgemeines zu Zustandsschaubildern", "TFormAllZudia", "Allgemeines zu Zustandsschaubilder"},
    {"Entstehung von Zustandsschaubildern", "TFormEntZu", "Entstehung von Zustandsschaubildern"},
};

TEST(PhasesTextPages, SheetPlacedAtPaintTimeAndRepaintRedrawsTheSamePage)
{
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.window);
        // A new harness for each page, so neither page sees the other's state.
        lk::test::Harness h(phases::CreateWindows, 1024, 768);
        ASSERT_TRUE(h.choose({"Zustandsschaubilder", p.item}));
        lk::Form& f = h.top();
        EXPECT_EQ(f.ClassName(), p.window);
        EXPECT_EQ(f.Caption(), p.caption);
        // Centred like the info window: (1024 - 796) / 2 = 114 and (768 - 580) / 2 = 94.
        EXPECT_EQ(bounds(f), (lk::Rect{114, 94, 796, 580}));
        lk::PaintBox& box = h.box("PaintBoxText");
        // The box is 770 x 460, so (769, 459) below is its last pixel, on the frame.
        EXPECT_EQ(box.BoundsRect(), (lk::Rect{13, 35, 783, 495}));

        // A pale-yellow sheet with a 1-pixel black frame on the orange window.
        EXPECT_EQ(h.boxPixel("PaintBoxText", 0, 0), kBlack);
        EXPECT_EQ(h.boxPixel("PaintBoxText", 769, 459), kBlack);
        EXPECT_EQ(h.boxPixel("PaintBoxText", 1, 1), kSheet);
        EXPECT_EQ(h.boxPixel("PaintBoxText", 760, 450), kSheet);
        // Window column 12 lies just left of the box's left edge at 13, so it shows the window
        // colour.
        EXPECT_EQ(h.pixel(12, 35), 0xFF5100u);

        // Scribbling on the page and repainting gives back the identical page.
        std::vector<std::uint32_t> before;
        // Sampling every third row and every second column gives 154 x 385 = 59,290 pixels.
        for (int y = 0; y < 460; y += 3)
            for (int x = 0; x < 770; x += 2)
                before.push_back(h.boxPixel("PaintBoxText", x, y));
        // Draws straight onto the canvas, outside the paint handler, so only a real redraw of the
        // page can remove it.
        box.Canvas.Brush.Color = lk::clRed;
        box.Canvas.Rectangle(0, 0, 400, 300);
        h.repaint();
        std::vector<std::uint32_t> after;
        for (int y = 0; y < 460; y += 3)
            for (int x = 0; x < 770; x += 2)
                after.push_back(h.boxPixel("PaintBoxText", x, y));
        // Equal samples mean the repaint redrew the whole page from its own data, with no trace of
        // the red rectangle.
        EXPECT_EQ(before, after);
    }
}

// Every line fits on the sheet, and the blue words cover their place exactly:
// over the opening words of the black line, or inside the blank gap left for them.
TEST(PhasesTextPages, BlueWordsCoverNoBlackCharacter)
{
    lk::test::Harness h(phases::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose({"Zustandsschaubilder", "Allgemeines zu Zustandsschaubildern"}));
    lk::Canvas& c = h.box("PaintBoxText").Canvas;
    // The canvas gets the page font so that TextWidth measures lines as they are drawn.
    c.Font = phases::kPageFont;
    const lk::TextPage& allZudia = h.form<phases::TFormAllZudia>().Page();
    const lk::TextPage& entZu = h.form<phases::TFormEntZu>().Page();
    // Each line must end 4 pixels inside the 770-pixel-wide box.
    for (const auto& lines : {allZudia.Black, allZudia.Blue, entZu.Black, entZu.Blue})
        for (const auto& l : lines)
            EXPECT_LE(l.x + c.TextWidth(l.text), 770 - 4) << l.text;

    // TFormAllZudia: the blue opening is the start of the black first line.
    const std::string first = allZudia.Black[0].text;
    const std::string opening = allZudia.Blue[0].text;
    // rfind at position 0 returning 0 means the black first line starts with the blue opening.
    EXPECT_EQ(first.rfind(opening, 0), 0u);
    // Text starts at x = 4, so the blue opening spans from x = 4 to this column across the 17-row
    // line band at y = 20.
    const int openingEnd = 4 + c.TextWidth(opening);
    for (int y = 20; y < 20 + 17; ++y)
        for (int x = 4; x < openingEnd; ++x)
            ASSERT_NE(h.boxPixel("PaintBoxText", x, y), kBlack) << x << "," << y;
    int bluePixels = 0;
    for (int y = 20; y < 20 + 17; ++y)
        for (int x = 4; x < openingEnd; ++x)
            bluePixels += h.boxPixel("PaintBoxText", x, y) == kBlue;
    // Requiring over 200 blue pixels rules out a band that is merely empty.
    EXPECT_GT(bluePixels, 200);
    h.esc();

    // TFormEntZu: "thermische Analyse " lies in the blanks after "Die".
    ASSERT_TRUE(h.choose({"Zustandsschaubilder", "Entstehung von Zustandsschaubildern"}));
    const std::string line = entZu.Black[0].text;
    // "Die" plus 36 blanks and the "i" that follows make 40 characters; the blanks are the gap
    // left for the blue words.
    ASSERT_EQ(line.substr(0, 3 + 36 + 1), "Die" + std::string(36, ' ') + "i");
    lk::Canvas& e = h.box("PaintBoxText").Canvas;
    e.Font = phases::kPageFont;
    // The black line starts at x = 30, so the gap runs from the end of "Die" to the end of its
    // blanks.
    const int gapStart = 30 + e.TextWidth("Die");
    const int gapEnd = 30 + e.TextWidth("Die" + std::string(36, ' '));
    // The blue words start at x = 57, which must lie after the end of "Die".
    EXPECT_GT(57, gapStart);
    // The blue words' right end must not pass the end of the blank gap.
    EXPECT_LE(57 + e.TextWidth("thermische Analyse"), gapEnd);
    int blue = 0;
    for (int y = 20; y < 20 + 17; ++y)
        for (int x = gapStart; x < gapEnd; ++x) {
            ASSERT_NE(h.boxPixel("PaintBoxText", x, y), kBlack) << x << "," << y;
            blue += h.boxPixel("PaintBoxText", x, y) == kBlue;
        }
    EXPECT_GT(blue, 200);
}

} // namespace
