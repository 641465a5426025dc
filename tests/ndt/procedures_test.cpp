// SPDX-License-Identifier: GPL-3.0-or-later
// The two procedure lessons shown in stages chosen from the menu: the dye
// penetrant test (four scenes, back to the start on closing) and the magnetic
// particle test (three scenes, kept across openings).
#include "harness/harness.h"
#include "ndt/magnetic/TFormMagnet2.h"
#include "ndt/penetrant/TFormFarbe2.h"
#include "ndt/program.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using lk::test::Harness;

// The scene a procedure window shows.
template <typename T>
int shownStage()
{
    // Reads the stage from the instance the application holds for T, not from a form reference, so
    // the tests can still check it after the window has been closed.
    return lk::Application::Current()->Get<T>().Step.Stage;
}

// The colours are compared with the values boxPixel returns. kWindow is also the form's colour,
// checked through lk::hex, and it is what the spots read where nothing is drawn.
constexpr std::uint32_t kWindow = 0x77BC00;
constexpr std::uint32_t kSheet = 0xC1FFC1;
constexpr std::uint32_t kGray = 0x808080;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;

struct Screen {
    int w, h;
};
// Every layout test runs on both sizes. Design coordinates go through the form's sx and sy
// scaling, so one table of spots serves both screens.
constexpr Screen kScreens[] = {{800, 600}, {1024, 768}};

// Each menu path names the top-level caption and then the item, with ampersands included, as
// Harness::choose matches them.
const std::vector<std::string> kPenetrantMenu{"&Farbeindringverfahren", "Durchführung"};
const std::vector<std::string> kMagnetMenu{"&Magnetpulverprüfung", "Durchführung"};

// Uses EXPECT rather than ASSERT. A failed choice still returns whatever window is on top, and the
// later checks then report against that window.
lk::Form& open(Harness& h, const std::vector<std::string>& path, const char* cls)
{
    EXPECT_TRUE(h.choose(path));
    EXPECT_EQ(h.top().ClassName(), cls);
    return h.top();
}

// Colour at a design point of the paint box.
std::uint32_t at(Harness& h, const lk::Form& f, int x, int y)
{
    // The design point is scaled as a whole. For example, (500, 292) falls on the same drawn
    // feature at 800x600 and at 1024x768.
    return h.boxPixel("PaintBoxHaupt", f.sx(x), f.sy(y));
}

// Black (glyph) pixels in a design rectangle of the paint box.
int ink(Harness& h, const lk::Form& f, lk::Rect r)
{
    int n = 0;
    // Only the rectangle's edges are scaled, and the loop covers the half-open range from sx(left)
    // to sx(right). Each device pixel inside is therefore counted once. Only exact kBlack counts,
    // so coloured shapes under the text add nothing.
    for (int y = f.sy(r.top); y < f.sy(r.bottom); ++y)
        for (int x = f.sx(r.left); x < f.sx(r.right); ++x)
            if (h.boxPixel("PaintBoxHaupt", x, y) == kBlack)
                ++n;
    return n;
}

// The paint box as shown.
lk::test::Pixels grab(Harness& h) { return h.grabBox("PaintBoxHaupt"); }

// Appends " (hidden)" to invisible items, so one vector comparison checks order, captions and
// visibility together.
std::vector<std::string> menuBar(const lk::Form& f)
{
    std::vector<std::string> menu;
    for (auto* m : f.MenuItems())
        menu.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
    return menu;
}

// Checks shared by both procedure windows: the caption, the colour, and filling the screen from
// (0,0). The paint box sits at (20,10), and only its size, 750 by 502 design pixels, is scaled.
void expectWindow(const lk::Form& f, const Screen& s, const char* caption)
{
    EXPECT_EQ(f.Caption(), caption);
    EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
    // Wrapping the four values in arrays makes a failure print all of them at once.
    EXPECT_EQ((std::array{f.Left(), f.Top(), f.Width(), f.Height()}), (std::array{0, 0, s.w, s.h}));
    EXPECT_EQ(f.FindAs<lk::PaintBox>("PaintBoxHaupt")->BoundsRect(),
              (lk::Rect{20, 10, 20 + f.sx(750), 10 + f.sy(502)}));
    EXPECT_EQ(f.FindAs<lk::StatusBar>("StatusBarHilfe")->SimpleText(), "ESC = Abbruch");
}

// A design point and its colour in each stage.
template <size_t N>
struct Spot {
    int x, y;
    std::array<std::uint32_t, N> colour;
    const char* what;
};

// A design rectangle and whether glyphs show in it in each stage.
template <size_t N>
struct TextArea {
    lk::Rect r;
    std::array<bool, N> shown;
    const char* what;
};

// Stages are counted from 1 and the tables are indexed from 0, so stage 3 reads colour[2] and
// shown[2]. N must equal the procedure's stage count for every index to stay inside the arrays.
template <size_t N>
void expectStage(Harness& h, const lk::Form& f, int stage, std::span<const Spot<N>> spots,
                 std::span<const TextArea<N>> texts)
{
    const size_t i = static_cast<size_t>(stage - 1);
    for (const auto& s : spots)
        EXPECT_EQ(at(h, f, s.x, s.y), s.colour[i]) << s.what << " in stage " << stage;
    // A text area counts as shown as soon as it holds a single black pixel; the text itself is not
    // compared.
    for (const auto& t : texts)
        EXPECT_EQ(ink(h, f, t.r) > 0, t.shown[i]) << t.what << " in stage " << stage;
}

// ---------------------------------------------------------------- dye penetrant

const char* const kPenetrantItems[] = {"&Auftragung des Eindringmittels", "Auftragung des &Entwicklers",
                                       "Nach &dem Entwickeln"};

// Which of the three stage items are enabled.
std::array<bool, 3> penetrantItems(Harness& h)
{
    // Item k of kPenetrantItems leads from stage k+1 to stage k+2, so the three flags name which
    // step forward is offered.
    return {h.item(kPenetrantItems[0])->Enabled(), h.item(kPenetrantItems[1])->Enabled(),
            h.item(kPenetrantItems[2])->Enabled()};
}

// Rows 284 and 285 pin the top edge of the surface film to one design pixel: 284 stays the window
// colour in every stage. The film turns red in stage 2 and white in stage 3. In stage 4 it turns
// red again only above each crack, and stays white between the cracks.
constexpr Spot<4> kPenetrantSpots[] = {
    {500, 400, {kSheet, kSheet, kSheet, kSheet}, "workpiece"},
    {50, 420, {kGray, kGray, kGray, kGray}, "workpiece outline, left"},
    {500, 300, {kGray, kGray, kGray, kGray}, "workpiece outline, top"},
    {620, 400, {kWindow, kWindow, kWindow, kWindow}, "beside the workpiece"},
    {500, 284, {kWindow, kWindow, kWindow, kWindow}, "above the surface film"},
    {500, 285, {kWindow, kRed, kWhite, kWhite}, "surface film, top row"},
    {500, 292, {kWindow, kRed, kWhite, kWhite}, "surface film"},
    {280, 292, {kWindow, kRed, kWhite, kWhite}, "film between the indications"},
    {210, 292, {kWindow, kRed, kWhite, kRed}, "indication above crack 1"},
    {337, 292, {kWindow, kRed, kWhite, kRed}, "indication above crack 2"},
    {425, 292, {kWindow, kRed, kWhite, kRed}, "indication above crack 3"},
    {235, 345, {kSheet, kRed, kRed, kRed}, "inside crack 1"},
    {340, 345, {kSheet, kRed, kRed, kRed}, "inside crack 2"},
    {438, 345, {kSheet, kRed, kRed, kRed}, "inside crack 3"},
    // The cracks' outlines take the pen the stage left: white in stage 3.
    {230, 340, {kGray, kRed, kWhite, kRed}, "crack 1 outline"},
    {250, 405, {kGray, kRed, kWhite, kRed}, "crack 1 tip"},
    {334, 340, {kGray, kRed, kWhite, kRed}, "crack 2 outline"},
    {430, 340, {kGray, kRed, kWhite, kRed}, "crack 3 outline"},
    {700, 230, {kWindow, kWindow, kWindow, kSheet}, "text panel"},
    {700, 40, {kWindow, kWindow, kWindow, kRed}, "text panel outline, top"},
    {0, 100, {kWindow, kWindow, kWindow, kRed}, "text panel outline, left"},
    {749, 100, {kWindow, kWindow, kWindow, kRed}, "text panel outline, right"},
    {700, 239, {kWindow, kWindow, kWindow, kRed}, "text panel outline, bottom"},
};

// Text bands lie 30 design pixels apart. Each line of explanation first shows in the stage that
// introduces it and stays in the later stages. The title, the labels and the cleaning line show
// from stage 1 onward.
constexpr TextArea<4> kPenetrantTexts[] = {
    {{10, 0, 750, 30}, {true, true, true, true}, "title"},
    {{55, 350, 200, 380}, {true, true, true, true}, "label of the workpiece"},
    {{333, 420, 450, 450}, {true, true, true, true}, "label of the cracks"},
    {{10, 50, 750, 80}, {true, true, true, true}, "cleaning"},
    {{10, 80, 750, 110}, {false, true, true, true}, "penetrant"},
    {{10, 110, 750, 140}, {false, true, true, true}, "capillary action"},
    {{10, 140, 750, 170}, {false, true, true, true}, "penetration time"},
    {{10, 170, 750, 200}, {false, false, true, true}, "washing and developer"},
    {{10, 200, 750, 230}, {false, false, false, true}, "indications"},
};

// Runs every stage on each screen size, with a fresh Harness per size, so the scaling never
// carries over from one run to the next.
TEST(DyePenetrant, WindowAndEveryStageOnBothScreens)
{
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h, kPenetrantMenu, "TFormFarbe2");
        expectWindow(f, s, "Durchführung des Farbeindringverfahrens");
        EXPECT_EQ(menuBar(f), (std::vector<std::string>{"&Ende", "ESC (hidden)", kPenetrantItems[0],
                                                        kPenetrantItems[1], kPenetrantItems[2], "&Neu Zeichnen"}));
        // The font height is scaled from 24 design pixels, like the geometry.
        EXPECT_EQ(h.box("PaintBoxHaupt").Canvas.Font.Height, f.sy(24));

        // Stage 1 shows on opening. Each later stage comes from the item before it: for example,
        // stage 4 comes from kPenetrantItems[2]. ASSERT stops the run if an item cannot be chosen,
        // since the checks that follow would test the wrong stage.
        for (int stage = 1; stage <= 4; ++stage) {
            if (stage > 1) {
                ASSERT_TRUE(h.choose(kPenetrantItems[stage - 2]));
            }
            EXPECT_EQ(shownStage<ndt::TFormFarbe2>(), stage);
            expectStage<4>(h, f, stage, kPenetrantSpots, kPenetrantTexts);
        }
    }
}

TEST(DyePenetrant, StagesGoForwardOneByOneAndNeuZeichnenStartsAgain)
{
    Harness h(ndt::CreateWindows, 800, 600);
    open(h, kPenetrantMenu, "TFormFarbe2");
    // The picture right after opening is the stage-1 reference. Every return to stage 1 must match
    // it pixel for pixel.
    const auto cleaned = grab(h);

    // Each item moves one stage on and hands over to the next.
    struct Step {
        const char* item;
        int stage;
        std::array<bool, 3> enabled;
    };
    // A null item stands for the state on opening. The sequence steps forward to stage 4, where
    // all three items are off. It then applies "&Neu Zeichnen" both from stage 4 and from stage 2,
    // and each time only the first item comes back on.
    const Step steps[] = {
        {nullptr, 1, {true, false, false}},
        {kPenetrantItems[0], 2, {false, true, false}},
        {kPenetrantItems[1], 3, {false, false, true}},
        {kPenetrantItems[2], 4, {false, false, false}},
        {"&Neu Zeichnen", 1, {true, false, false}},
        {kPenetrantItems[0], 2, {false, true, false}},
        {"&Neu Zeichnen", 1, {true, false, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item ? s.item : "opening");
        if (s.item) {
            ASSERT_TRUE(h.choose(s.item));
        }
        EXPECT_EQ(shownStage<ndt::TFormFarbe2>(), s.stage);
        EXPECT_EQ(penetrantItems(h), s.enabled);
        // "&Neu Zeichnen" stays enabled in every stage, including the last one.
        EXPECT_TRUE(h.item("&Neu Zeichnen")->Enabled());
        // Only stage 1 has a reference picture, so only that stage is compared whole.
        if (s.stage == 1) {
            EXPECT_EQ(grab(h), cleaned);
        }
    }
}

TEST(DyePenetrant, RepaintKeepsTheStageAndClosingStartsAgain)
{
    Harness h(ndt::CreateWindows, 800, 600);
    lk::Form& f = open(h, kPenetrantMenu, "TFormFarbe2");
    const auto cleaned = grab(h);

    // A repaint draws the current stage, not the first.
    ASSERT_TRUE(h.choose(kPenetrantItems[0]));
    ASSERT_TRUE(h.choose(kPenetrantItems[1]));
    // The stage-3 picture must differ from stage 1; otherwise the repaint comparison below would
    // prove nothing about which stage gets drawn.
    const auto developer = grab(h);
    EXPECT_NE(developer, cleaned);
    h.repaint();
    EXPECT_EQ(grab(h), developer);
    EXPECT_EQ(shownStage<ndt::TFormFarbe2>(), 3);

    // Closing in stage 4 resets stage and items at once.
    ASSERT_TRUE(h.choose(kPenetrantItems[2]));
    // The stage is already back at 1 before the window opens again, so the reset happens on
    // closing and not on reopening.
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormStart");
    EXPECT_EQ(shownStage<ndt::TFormFarbe2>(), 1);

    open(h, kPenetrantMenu, "TFormFarbe2");
    EXPECT_EQ(penetrantItems(h), (std::array{true, false, false}));
    EXPECT_EQ(grab(h), cleaned);
    // f comes from the first opening and supplies the scaling here. The surface film spot reads
    // the window colour again, as in stage 1.
    EXPECT_EQ(at(h, f, 500, 292), kWindow);
}

// ---------------------------------------------------------------- magnetic particle

std::array<bool, 2> magnetItems(Harness& h)
{
    // Both captions are listed in stage order: the first item leads to stage 2 and the second to
    // stage 3.
    return {h.item("&Magnetisierung")->Enabled(), h.item("Auftragen des Magnetpulvers")->Enabled()};
}

// Surface crack B shows lime from stage 1 onward. The lines of force are red only in stage 3.
// Where they bend over the gray flaw outlines or the crack's mouth, those points read gray before
// stage 3 and read the window colour where they pass above the workpiece.
constexpr Spot<3> kMagnetSpots[] = {
    {550, 335, {kSheet, kSheet, kSheet}, "workpiece between two lines of force"},
    {100, 315, {kSheet, kSheet, kSheet}, "workpiece between the top lines of force"},
    {50, 305, {kGray, kGray, kGray}, "workpiece outline, left"},
    {550, 449, {kGray, kGray, kGray}, "workpiece outline, bottom"},
    {649, 455, {kWindow, kWindow, kWindow}, "below the workpiece"},
    {238, 345, {kGray, kGray, kGray}, "flaw A"},
    {337, 315, {kLime, kLime, kLime}, "surface crack B"},
    {438, 375, {kGray, kGray, kGray}, "flaw C"},
    {100, 280, {kWindow, kWindow, kWindow}, "above the workpiece"},
    // Lines of force: straight parts, and where they bend around the flaws.
    {100, 310, {kSheet, kSheet, kRed}, "line 310, straight"},
    {100, 380, {kSheet, kSheet, kRed}, "line 380, straight"},
    {600, 440, {kSheet, kSheet, kRed}, "line 440, straight"},
    {335, 290, {kWindow, kWindow, kRed}, "line 310 above the surface crack"},
    {236, 295, {kWindow, kWindow, kRed}, "line 310 above flaw A"},
    {335, 300, {kGray, kGray, kRed}, "line 320 at the crack's mouth"},
    {340, 344, {kSheet, kSheet, kRed}, "line 340 below the crack"},
    {438, 393, {kGray, kGray, kRed}, "line 390 through flaw C"},
    {440, 403, {kSheet, kSheet, kRed}, "line 400 below flaw C"},
    {740, 250, {kWindow, kWindow, kSheet}, "text panel"},
    {740, 75, {kWindow, kWindow, kGray}, "text panel outline, top"},
    {50, 150, {kWindow, kWindow, kGray}, "text panel outline, left"},
    {749, 150, {kWindow, kWindow, kGray}, "text panel outline, right"},
};

// Magnetising and the poles appear in stage 2. The five lines about the powder appear in stage 3.
constexpr TextArea<3> kMagnetTexts[] = {
    {{10, 0, 750, 30}, {true, true, true}, "title"},
    {{300, 400, 450, 425}, {true, true, true}, "label of the flaws"},
    {{60, 80, 750, 110}, {false, true, true}, "magnetising"},
    {{60, 110, 750, 140}, {false, false, true}, "iron oxide powder"},
    {{60, 140, 750, 170}, {false, false, true}, "applied to the surface"},
    {{60, 170, 750, 200}, {false, false, true}, "lines of force"},
    {{60, 200, 750, 230}, {false, false, true}, "disturbed field"},
    {{60, 230, 750, 260}, {false, false, true}, "powder gathers"},
    {{0, 340, 50, 410}, {false, true, true}, "north pole"},
    {{650, 340, 750, 410}, {false, true, true}, "south pole"},
};

TEST(MagneticParticle, WindowAndEveryStageOnBothScreens)
{
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        lk::Form& f = open(h, kMagnetMenu, "TFormMagnet2");
        expectWindow(f, s, "Durchführung des Magnetpulververfahrens");
        EXPECT_EQ(menuBar(f), (std::vector<std::string>{"&Ende", "ESC (hidden)", "&Magnetisierung",
                                                        "Auftragen des Magnetpulvers", "&Neu Zeichnen"}));

        // The label of the flaws is written over the lines of force: every
        // glyph pixel of the first scene is black again in the last.
        std::vector<std::pair<int, int>> label;
        // Collects the label's black pixels in stage 1, before any lines of force are drawn.
        // Requiring more than 50 keeps the later check from passing on an empty set.
        for (int y = f.sy(400); y < f.sy(425); ++y)
            for (int x = f.sx(300); x < f.sx(450); ++x)
                if (h.boxPixel("PaintBoxHaupt", x, y) == kBlack)
                    label.emplace_back(x, y);
        EXPECT_GT(label.size(), 50u);

        // A null entry marks stage 1, which shows on opening. Entry k leads to stage k+1.
        const char* items[] = {nullptr, "&Magnetisierung", "Auftragen des Magnetpulvers"};
        for (int stage = 1; stage <= 3; ++stage) {
            if (items[stage - 1]) {
                ASSERT_TRUE(h.choose(items[stage - 1]));
            }
            EXPECT_EQ(shownStage<ndt::TFormMagnet2>(), stage);
            expectStage<3>(h, f, stage, kMagnetSpots, kMagnetTexts);
        }
        // Every label pixel recorded in stage 1 must be black again after stage 3, so a red line
        // of force crossing the label fails at its first pixel.
        for (const auto& [x, y] : label)
            ASSERT_EQ(h.boxPixel("PaintBoxHaupt", x, y), kBlack) << x << "," << y;

        // Poles and explanation are written in their sizes: the pole letters
        // twice as high as the explanation.
        auto rows = [&](lk::Rect r) {
            // If no black pixel lies in the rectangle, first and last both stay -1 and the height
            // comes out as 1. The check below would then fail rather than pass unnoticed.
            int first = -1, last = -1;
            for (int y = f.sy(r.top); y < f.sy(r.bottom); ++y)
                for (int x = f.sx(r.left); x < f.sx(r.right); ++x)
                    if (h.boxPixel("PaintBoxHaupt", x, y) == kBlack) {
                        if (first < 0)
                            first = y;
                        last = y;
                    }
            return last - first + 1;
        };
        const int pole = rows({0, 340, 50, 410}), capital = rows({60, 110, 90, 135}); // "N" and " - E"
        // The pole height must be within a quarter of the capital's height of twice that height.
        // For example, a 12-row capital allows a pole of 21 to 27 rows.
        EXPECT_NEAR(pole, 2.0 * capital, 0.25 * capital);
    }
}

TEST(MagneticParticle, StagesAndItemsCarryOverToTheNextOpening)
{
    Harness h(ndt::CreateWindows, 800, 600);
    open(h, kMagnetMenu, "TFormMagnet2");
    // The stage-1 picture is the reference for every later return through "&Neu Zeichnen".
    const auto workpiece = grab(h);
    EXPECT_EQ(magnetItems(h), (std::array{true, false}));

    ASSERT_TRUE(h.choose("&Magnetisierung"));
    EXPECT_EQ(shownStage<ndt::TFormMagnet2>(), 2);
    EXPECT_EQ(magnetItems(h), (std::array{false, true}));
    ASSERT_TRUE(h.choose("Auftragen des Magnetpulvers"));
    EXPECT_EQ(shownStage<ndt::TFormMagnet2>(), 3);
    EXPECT_EQ(magnetItems(h), (std::array{false, false}));
    const auto powder = grab(h);
    h.repaint();
    // A repaint in stage 3 draws stage 3 again, down to every pixel.
    EXPECT_EQ(grab(h), powder);

    // No reset on closing: the lines of force are there again.
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormStart");
    // Unlike the dye penetrant window, closing leaves the stage at 3.
    EXPECT_EQ(shownStage<ndt::TFormMagnet2>(), 3);
    open(h, kMagnetMenu, "TFormMagnet2");
    // On reopening, both stage items are still disabled and the stage-3 picture comes back.
    EXPECT_EQ(magnetItems(h), (std::array{false, false}));
    EXPECT_TRUE(h.item("&Neu Zeichnen")->Enabled());
    EXPECT_EQ(grab(h), powder);

    // Only "&Neu Zeichnen" goes back, from any stage.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_EQ(shownStage<ndt::TFormMagnet2>(), 1);
    EXPECT_EQ(magnetItems(h), (std::array{true, false}));
    EXPECT_EQ(grab(h), workpiece);
    // Going back also works from stage 2: the first item is re-enabled and the stage-1 picture is
    // restored exactly.
    ASSERT_TRUE(h.choose("&Magnetisierung"));
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_EQ(magnetItems(h), (std::array{true, false}));
    EXPECT_EQ(grab(h), workpiece);
}

} // namespace
