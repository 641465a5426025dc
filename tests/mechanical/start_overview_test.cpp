// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_mechanical: the start window with its picture and title panel, the
// overview window's table and its menu into every lesson, the Esc chain
// start - overview - lesson, and the info window.
#include "harness/harness.h"

#include "mechanical/TFormInfo.h"
#include "mechanical/TFormStart.h"
#include "mechanical/TFormUeber.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Colours as 0xRRGGBB values, compared directly with the pixels the harness grabs; kSheet is the
// overview table's background and kBlue the colour of every window checked here.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0055FF, kSheet = 0xFFFF80;

// Builds the trace label for a screen size, so 1024 and 768 give "1024x768".
std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Packs a form's position with its width and height in the last two fields, unlike BoundsRect,
// which holds right and bottom; a lesson on 800 x 600 is therefore expected as {2, 10, 796, 580}.
lk::Rect bounds(const lk::Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }

// ---------------------------------------------------------------- start window

struct StartCase {
    // Screen size the harness is built with.
    int w, h;
    // Expected top-left of the 640 x 350 title panel on that screen.
    int panelLeft, panelTop;
};

// Each screen size gets its own harness, so nothing carries over from the first case to the
// second.
TEST(MechanicalStart, PanelLabelsAndPictureFollowTheScreen)
{
    // Panel position worked out: on 800 x 600 it is (800 - 640) / 2 = 80 and (600 - 350) / 2 - 50
    // = 75; on 1024 x 768 it is 192 and 209 - 50 = 159.
    const StartCase cases[] = {{800, 600, 80, 75}, {1024, 768, 192, 159}};
    for (const auto& k : cases) {
        SCOPED_TRACE(sizeName(k.w, k.h));
        // The harness starts the program through CreateWindows on a screen of the given size; the
        // start window must be on top before any menu is chosen.
        lk::test::Harness h(mechanical::CreateWindows, k.w, k.h);
        auto& s = h.form<mechanical::TFormStart>();
        // ASSERT rather than EXPECT, because every later check reads the start form as the window
        // the student sees.
        ASSERT_EQ(&h.top(), &s);
        EXPECT_EQ(s.Caption(), "Mechanische Werkstoffprüfung");
        EXPECT_EQ(s.WindowColor(), lk::hex(kBlue));
        EXPECT_EQ(bounds(s), (lk::Rect{0, 0, k.w, k.h}));
        EXPECT_EQ(s.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

        // Title panel: fixed size, 50 pixels above the middle; labels inside it.
        EXPECT_EQ(s.Panel1.BoundsRect(), (lk::Rect{k.panelLeft, k.panelTop, k.panelLeft + 640, k.panelTop + 350}));
        // The panel shows no caption of its own, only the two labels placed inside it.
        EXPECT_EQ(s.Panel1.Caption(), "");
        const lk::Font title{"helvetica", 24, true, lk::clBlack};
        EXPECT_EQ(s.Label1.Caption(), "Mechanische Werkstoffprüfung");
        EXPECT_EQ(s.Label2.Caption(), "Eine Auswahl von Prüfverfahren");
        // Label rectangles are in panel coordinates and are the same on both screens, because the
        // panel keeps its size.
        EXPECT_EQ(s.Label1.BoundsRect(), (lk::Rect{80, 90, 610, 157}));
        EXPECT_EQ(s.Label2.BoundsRect(), (lk::Rect{80, 180, 610, 247}));
        EXPECT_EQ(s.Label1.GetFont(), title);
        EXPECT_EQ(s.Label2.GetFont(), title);

        // The picture area: 20 pixels narrower than the client area, 6 pixels
        // from the left on both screens, 70 pixels plus the status bar lower.
        const int statusHeight = s.StatusBarHilfe.Height();
        // The picture's height is taken from the client area, minus the status bar and 70 pixels,
        // so it depends on the screen.
        const int imageHeight = s.ClientHeight() - statusHeight - 70;
        // The right edge is 6 + w - 20, which makes the picture w - 20 wide; its top is (h -
        // imageHeight - 100) / 2.
        EXPECT_EQ(s.Image1.BoundsRect(),
                  (lk::Rect{6, (k.h - imageHeight - 100) / 2, 6 + k.w - 20, (k.h - imageHeight - 100) / 2 + imageHeight}));
        // These two bounds keep the picture inside the visible client area whatever height the
        // status bar has.
        EXPECT_GE(s.Image1.Top(), 0);
        EXPECT_LE(s.Image1.BoundsRect().bottom, s.ClientHeight() - statusHeight); // clear of the status bar
        // The whole picture, centred and unscaled: larger than its area, so its middle shows.
        EXPECT_EQ(s.Image1.Picture().Width(), 1300);
        EXPECT_EQ(s.Image1.Picture().Height(), 884);
        EXPECT_TRUE(s.Image1.Center());
        EXPECT_TRUE(s.Image1.Visible());
    }
}

// ---------------------------------------------------------------- overview table

// Black pixels of the top window's picture inside r (client coordinates).
int inkIn(lk::test::Harness& h, lk::Rect r) { return h.grab(r).count(kBlack); }

// Bounding box of the black pixels inside r, or an empty rectangle.
lk::Rect inkBox(lk::test::Harness& h, lk::Rect r)
{
    // The box starts inverted, so the first black pixel sets all four edges; right and bottom are
    // exclusive (x + 1, y + 1).
    lk::Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (h.pixel(x, y) == kBlack)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    // With no black pixel the left edge is still INT_MAX, and a default Rect is returned instead
    // of the inverted box.
    return box.left == INT_MAX ? lk::Rect{} : box;
}

// The overview is opened from the start window on both screens, and its table is checked by
// position and by pixel colour.
TEST(MechanicalOverview, TableKeepsItsSizeAndIsDrawnAtItsPixels)
{
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(sizeName(w, hgt));
        lk::test::Harness h(mechanical::CreateWindows, w, hgt);
        // ASSERT stops this screen's case when the "&Übersicht" item cannot be chosen.
        ASSERT_TRUE(h.choose("&Übersicht"));
        auto& u = h.form<mechanical::TFormUeber>();
        ASSERT_EQ(&h.top(), &u);
        EXPECT_EQ(u.Caption(), "Inhaltsübersicht");
        EXPECT_EQ(u.WindowColor(), lk::hex(kBlue));
        EXPECT_EQ(bounds(u), (lk::Rect{0, 0, w, hgt}));
        // The overview has no status bar under either name, unlike the start window and the
        // lessons.
        EXPECT_EQ(u.FindAs<lk::StatusBar>("StatusBarHilfe"), nullptr);
        EXPECT_EQ(u.FindAs<lk::StatusBar>("StatusBar1"), nullptr);

        // 770 x 480 on every screen, only moved: centred in the client area,
        // 10 pixels left of and 20 above the middle.
        const auto& box = u.PaintBoxhaupt;
        // Centred for a 790-wide block (770 + 20), which puts the box 10 pixels left of the
        // middle; 800 gives 5 and 1024 gives 127.
        EXPECT_EQ(box.Left(), (w - 790) / 2);
        // Likewise 520 = 480 + 40, which puts the box 20 pixels above the middle of the client
        // area.
        EXPECT_EQ(box.Top(), (u.ClientHeight() - 520) / 2);
        EXPECT_EQ(box.Width(), 770);
        EXPECT_EQ(box.Height(), 480);

        // A probe in box coordinates, with the colour expected there and a description for the
        // failure message.
        struct Px {
            int x, y;
            std::uint32_t colour;
            const char* what;
        };
        // Corners of the frame and the columns, one inside point per column, and the gaps between
        // them; each column's bottom-right corner is the last pixel of its frame.
        const Px points[] = {
            {0, 0, kBlack, "outer frame, top left"},
            {769, 479, kBlack, "outer frame, bottom right"},
            {5, 5, kSheet, "background"},
            {764, 470, kSheet, "background, bottom right"},
            {10, 20, kBlack, "tensile column, top left"},
            {249, 339, kBlack, "tensile column, bottom right"},
            {30, 330, kWhite, "tensile column inside"},
            {257, 200, kSheet, "gap between tensile and hardness columns"},
            {265, 20, kBlack, "hardness column, top left"},
            {524, 339, kBlack, "hardness column, bottom right"},
            {500, 330, kWhite, "hardness column inside"},
            {532, 100, kSheet, "gap left of the impact column"},
            {540, 20, kBlack, "impact column, top left"},
            {754, 169, kBlack, "impact column, bottom right"},
            {755, 100, kSheet, "right of the impact column"},
            {740, 160, kWhite, "impact column inside"},
            {600, 175, kSheet, "gap between impact and fatigue columns"},
            {540, 180, kBlack, "fatigue column, top left"},
            {754, 339, kBlack, "fatigue column, bottom right"},
            {740, 330, kWhite, "fatigue column inside"},
            {400, 345, kSheet, "below the columns"},
        };
        // boxPixel reads in PaintBoxhaupt's own coordinates, so these probes hold on both screens.
        for (const auto& p : points)
            EXPECT_EQ(h.boxPixel("PaintBoxhaupt", p.x, p.y), p.colour) << p.what;
        // The window's blue around the box.
        EXPECT_EQ(h.pixel(box.Left() - 1, box.Top() + 100), kBlue);
        EXPECT_EQ(h.pixel(box.Left() + 770, box.Top() + 100), kBlue);
        EXPECT_EQ(h.pixel(box.Left() + 100, box.Top() + 480), kBlue);

        // Texts in black, 18 pixels high, top-left at their points; nothing
        // between the columns and the heading.
        const int L = box.Left(), T = box.Top();
        // Turns box coordinates into client coordinates for inkBox and inkIn; right and bottom
        // stay exclusive.
        auto at = [&](int x1, int y1, int x2, int y2) { return lk::Rect{L + x1, T + y1, L + x2, T + y2}; };
        // The heading is searched below the columns, from box row 342 down to 478.
        const lk::Rect heading = inkBox(h, at(5, 342, 765, 478));
        EXPECT_GE(heading.left, L + 50);
        EXPECT_GE(heading.top, T + 380);
        // The limit is T + 442: text placed at 420 with an 18-pixel font, plus room for
        // descenders.
        EXPECT_LE(heading.bottom, T + 420 + 22); // descenders reach below the 18-pixel size
        EXPECT_LT(heading.right, L + 765);
        // Rows 341 to 379 must hold no ink, so the heading's first line starts no higher than 380.
        EXPECT_EQ(inkIn(h, at(5, 341, 765, 380)), 0);
        const lk::Rect line1 = inkBox(h, at(5, 378, 765, 405));
        // Between 13 and 18 rows of ink show that a single line of the 18-pixel font was found,
        // not two.
        EXPECT_GE(line1.height(), 13); // capitals and descenders of an 18-pixel font
        EXPECT_LE(line1.height(), 18);
        // No ink left of x 150 on the second line, and some ink just right of it.
        EXPECT_EQ(inkIn(h, at(5, 415, 150, 440)), 0); // second heading line starts at x 150
        EXPECT_GT(inkIn(h, at(150, 420, 400, 438)), 0);
        // Column titles and entries: the glyphs begin just right of and below
        // each point, and nothing lies just left of it.
        struct TextAt {
            int x, y;
        };
        // Top-left points, in box coordinates, where the column titles and entries are drawn.
        const TextAt texts[] = {{50, 30}, {305, 30}, {555, 30}, {555, 52}, {550, 190}, {50, 80},
                                {50, 300}, {280, 80}, {280, 260}, {555, 80}, {555, 140}, {555, 290}};
        for (const auto& t : texts) {
            SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
            // The search window reaches 6 pixels left of and above the point, so ink that started
            // too early would be caught; it is 66 wide and 24 high.
            const lk::Rect ink = inkBox(h, at(t.x - 6, t.y - 6, t.x + 60, t.y + 18));
            // (a glyph's side bearing is 0-1 pixels, capitals start 3-4 pixels below the top)
            EXPECT_GE(ink.left, L + t.x);
            EXPECT_LE(ink.left, L + t.x + 1);
            EXPECT_GE(ink.top, T + t.y + 2);
            EXPECT_LE(ink.top, T + t.y + 5);
        }
    }
}

// ---------------------------------------------------------------- menu

struct Lesson {
    // Caption of the menu-bar entry, used both for choosing the item and for the order check.
    const char* submenu;
    const char* item;
    // Class name the opened top window must report.
    const char* className;
    const char* caption;
    // Expected window height; TFormZUgAnniHoch is the only lesson at 600, the others are 580.
    int height;
};

// Must be defined before kLessons: both are initialised in order within this file, and kLessons
// keeps pointers from c_str() into this string.
const std::string kTensileCaption = "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe";

// The order here is also the expected order of the menu items, because the menu test compares the
// whole sequence.
const Lesson kLessons[] = {
    {"&Härteprüfung", "&Härteprüfmaschine (schematisch)", "TFormHaerte", "Härteprüfmaschine (schematisch)", 580},
    {"&Härteprüfung", "Härtemessung nach Brinell", "TFormBrinell", "Härtemessung nach Brinell (DIN EN 6506-1)", 580},
    {"&Härteprüfung", "Härtemessung nach Vickers", "TFormVickers", "Härtemessung nach Vickers (DIN 50133)", 580},
    {"&Härteprüfung", "Härtemessung nach Rockwell", "TFormRockwell",
     "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)", 580},
    {"&Kerbschlagbiegeversuch", "Kerbschlaghammer", "TFormKerbHa",
     "Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1): Pendelschlagwerk (schematisch)", 580},
    {"&Kerbschlagbiegeversuch", "AvT-Kurve", "TFormAvT", "Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe", 580},
    {"&Zugversuch", "Zugprüfmaschine", "TFormZUgMa", kTensileCaption.c_str(), 580},
    {"&Zugversuch", "Spannungs-Dehnungs-Kurve", "TFormZUgAnniHoch", kTensileCaption.c_str(), 600},
    {"&Zugversuch", "Stahl im Zugversuch", "TFormZug", kTensileCaption.c_str(), 580},
    {"&Dauerschwingversuch", "Einleitung", "TFormDauerText", "Dauerschwingversuch", 580},
    {"&Dauerschwingversuch", "Belastungsfälle", "TFormDauer1", "Bereiche der Dauerschwingbeanspruchung", 580},
    {"&Dauerschwingversuch", "Wechselbiegemaschine", "TFormDauerWBM", "Wechselbiegemaschine (schematisch)", 580},
    {"&Dauerschwingversuch", "Einfluss auf die Dauerfestigkeit", "TFormDauerEinfluss",
     "Einfluss auf die Dauerfestigkeit", 580},
    {"&Dauerschwingversuch", "Einfluss des Kristallgitters", "TFormDauer2",
     "Wöhlerkurve: Einfluss des Kristallgitters ", 580},
    {"&Dauerschwingversuch", "Einfluss des Umgebungsmediums", "TFormDauer3",
     "Wöhlerkurve: Einfluss des Umgebungsmedium", 580},
    {"&Dauerschwingversuch", "Einfluss von Spannungen", "TFormDauer4", "Wöhlerkurve: Einfluss von Eigenspannungen", 580},
    {"&Dauerschwingversuch", "Dauerbruchfläche", "TFormDauerbild", "Dauerbruch: Austenitischer Chrom-Nickel Stahl", 580},
    {"&Dauerschwingversuch", "Aufnahme einer Woehlerkurve", "TFormDauerWoehler",
     "Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn", 580},
};

// The overview's menu is read without opening the window; the form already exists once the harness
// has started the program.
TEST(MechanicalOverview, MenuBarHoldsTheLessonsInOrder)
{
    lk::test::Harness h(mechanical::CreateWindows, 800, 600);
    const auto& bar = h.form<mechanical::TFormUeber>().MenuItems();
    std::vector<std::string> captions;
    for (const auto* m : bar)
        captions.push_back(m->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Ende", "ESC", "&Härteprüfung", "&Kerbschlagbiegeversuch",
                                                  "&Zugversuch", "&Dauerschwingversuch"}));
    // The size is asserted after the caption check so that the bar[0] and bar[1] lookups below
    // cannot go out of range.
    ASSERT_EQ(bar.size(), 6u);
    EXPECT_TRUE(bar[0]->Visible());
    // The Esc item is hidden but still bound to the Escape key, which is how Esc closes the
    // window.
    EXPECT_FALSE(bar[1]->Visible());
    EXPECT_EQ(bar[1]->Key(), lk::scEscape);

    // Each submenu lists exactly its lessons, in the order of the lesson table.
    std::vector<std::pair<std::string, std::string>> listed, expected;
    // "&Ende" and "ESC" are in the bar too; for the lists to match, they must have no subitems.
    for (const auto* m : bar)
        for (const auto* item : m->Items())
            listed.emplace_back(m->Caption(), item->Caption());
    for (const auto& l : kLessons)
        expected.emplace_back(l.submenu, l.item);
    EXPECT_EQ(listed, expected);

    // The start window: "&Ende", hidden Esc, "&Übersicht", "&Info".
    captions.clear();
    // The start window's own bar, read from its form while the overview stays closed.
    for (const auto* m : h.form<mechanical::TFormStart>().MenuItems())
        captions.push_back(m->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Ende", "ESC", "&Übersicht", "&Info"}));
}

// Every lesson is opened from the same overview object and closed with Esc before the next one is
// opened.
TEST(MechanicalOverview, EveryItemOpensItsLessonAndEscReturnsToTheOverview)
{
    lk::test::Harness h(mechanical::CreateWindows, 800, 600);
    ASSERT_TRUE(h.choose("&Übersicht"));
    auto& overview = h.form<mechanical::TFormUeber>();
    for (const auto& l : kLessons) {
        SCOPED_TRACE(l.className);
        ASSERT_TRUE(h.choose({l.submenu, l.item}));
        lk::Form& lesson = h.top();
        EXPECT_EQ(lesson.ClassName(), l.className);
        EXPECT_EQ(lesson.Caption(), l.caption);
        EXPECT_EQ(lesson.WindowColor(), lk::hex(kBlue));
        // Fixed size, centred: on 800 x 600 at (2, 10), the taller one at (2, 0).
        EXPECT_EQ(bounds(lesson), (lk::Rect{2, (600 - l.height) / 2, 796, l.height}));
        auto* status = lesson.FindAs<lk::StatusBar>("StatusBarHilfe");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->SimpleText(), "ESC = Abbruch");
        // Exactly two entries on the modal stack while a lesson is open.
        EXPECT_EQ(h.app().ModalStack().size(), 2u);

        // Esc must bring back the very same overview object and hide the lesson.
        h.esc();
        EXPECT_EQ(&h.top(), &overview);
        EXPECT_FALSE(lesson.Showing());
    }
    // Eighteen rounds of opening and closing lessons must not end the program.
    EXPECT_FALSE(h.ended());
}

// Each Esc closes only the top window; the third Esc, on the start window, ends the program.
TEST(MechanicalShell, EscClosesLessonThenOverviewThenEndsTheProgram)
{
    lk::test::Harness h(mechanical::CreateWindows, 1024, 768);
    auto& start = h.form<mechanical::TFormStart>();
    auto& overview = h.form<mechanical::TFormUeber>();
    ASSERT_TRUE(h.choose("&Übersicht"));
    ASSERT_TRUE(h.choose({"&Kerbschlagbiegeversuch", "AvT-Kurve"}));
    EXPECT_EQ(h.top().ClassName(), "TFormAvT");
    // A fixed lesson on 1024 x 768 sits at (114, 94).
    EXPECT_EQ(bounds(h.top()), (lk::Rect{114, 94, 796, 580}));

    h.esc();
    EXPECT_EQ(&h.top(), &overview);
    EXPECT_TRUE(overview.Showing());
    h.esc();
    EXPECT_EQ(&h.top(), &start);
    // Going back to the start window hides the overview rather than leaving it open underneath.
    EXPECT_FALSE(overview.Showing());
    EXPECT_FALSE(h.ended());
    h.esc();
    EXPECT_TRUE(h.ended());
}

// "&Ende" is chosen on whichever window is on top; only the third one, on the start window, ends
// the program.
TEST(MechanicalShell, EndeClosesOnlyItsOwnWindow)
{
    lk::test::Harness h(mechanical::CreateWindows, 800, 600);
    auto& start = h.form<mechanical::TFormStart>();
    ASSERT_TRUE(h.choose("&Übersicht"));
    ASSERT_TRUE(h.choose({"&Zugversuch", "Stahl im Zugversuch"}));
    ASSERT_TRUE(h.choose("&Ende"));
    EXPECT_EQ(h.top().ClassName(), "TFormUeber");
    ASSERT_TRUE(h.choose("&Ende"));
    EXPECT_EQ(&h.top(), &start);
    EXPECT_FALSE(h.ended());
    ASSERT_TRUE(h.choose("&Ende"));
    EXPECT_TRUE(h.ended());
}

// ---------------------------------------------------------------- info window

TEST(MechanicalInfo, LayoutAndCreditsOnEveryOpening)
{
    // The info form is fetched before it is opened, so both openings check the same object.
    lk::test::Harness h(mechanical::CreateWindows, 800, 600);
    auto& start = h.form<mechanical::TFormStart>();
    auto& info = h.form<mechanical::TFormInfo>();
    // Two openings check that closing and reopening keeps the layout and texts unchanged.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        ASSERT_TRUE(h.choose("&Info"));
        ASSERT_EQ(&h.top(), &info);
        EXPECT_EQ(info.Caption(), "Information");
        EXPECT_EQ(info.WindowColor(), lk::hex(kBlue));
        // The info window is 710 x 400 at (45, 100); the panel inside is 680 x 320.
        EXPECT_EQ(bounds(info), (lk::Rect{45, 100, 710, 400}));
        EXPECT_EQ(info.PanelInfo.BoundsRect(), (lk::Rect{10, 20, 690, 340}));
        EXPECT_EQ(info.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

        const lk::Font bold14{"MS Sans Serif", 14, true, lk::clBlack};
        struct Place {
            const lk::Label* label;
            int x, y;
        };
        // Label positions in panel coordinates, listed top to bottom rather than by number.
        const Place places[] = {{&info.Label2, 9, 16}, {&info.Label3, 9, 45},
                                {&info.Label1, 9, 98},      {&info.Label6, 9, 130},
                                {&info.Label4, 327, 190},   {&info.Label5, 335, 224}};
        for (const auto& p : places) {
            SCOPED_TRACE(p.label->Name());
            EXPECT_EQ(p.label->Left(), p.x);
            EXPECT_EQ(p.label->Top(), p.y);
            EXPECT_EQ(p.label->GetFont(), bold14);
            EXPECT_TRUE(p.label->Visible());
            EXPECT_FALSE(p.label->Caption().empty());
            // 680 is the panel's width; a 5-pixel margin on the right keeps each text from being
            // cut off at the edge.
            EXPECT_LE(p.label->BoundsRect().right, 680 - 5); // inside the panel, not cut off
        }
        EXPECT_EQ(info.Label2.Caption(), "Bildschirmeinstellungen:");
        EXPECT_EQ(info.Label3.Caption(), "800x600 oder 1024x768");
        // Only the endings of these two credit lines are checked.
        EXPECT_TRUE(info.Label6.Caption().ends_with("für die Bereitstellung digitaler Bilder"));
        EXPECT_TRUE(info.Label5.Caption().ends_with("April 2003"));

        // Esc from the info window returns to the start window without ending the program.
        h.esc();
        EXPECT_EQ(&h.top(), &start);
        EXPECT_FALSE(h.ended());
    }
}

} // namespace
