// SPDX-License-Identifier: GPL-3.0-or-later
// The impact energy-temperature diagram: decisive pixels of grid, scatter,
// curves and labels, the four fracture pictures each in its place, and a
// repaint that draws everything again unchanged.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/impact/TFormAvT.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormAvT;

constexpr std::uint32_t kDiagram = 0xFFFFC4;
constexpr std::uint32_t kWindow = 0x0055FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kRed = 0xFF0000;

TFormAvT& open(Harness& h)
{
    return mechanical::test::openLesson<TFormAvT>(h, {"&Kerbschlagbiegeversuch", "AvT-Kurve"}, "TFormAvT");
}

// Counts the pixels of that colour inside r, taken from the whole form with h.grab, so rectangles
// use the same coordinates as h.pixel rather than a paint box's.
int count(Harness& h, const lk::Rect& r, std::uint32_t colour) { return h.grab(r).count(colour); }

TEST(AvT, Diagram)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormAvT& f = open(h);
    EXPECT_EQ(f.PaintBoxAvTxy.BoundsRect(), (lk::Rect{0, 0, 650, 480}));
    EXPECT_EQ(h.pixel(5, 5), kWindow);
    EXPECT_EQ(h.pixel(60, 110), kDiagram);
    EXPECT_EQ(h.pixel(560, 200), kWindow); // right of the diagram (R = 550)

    // Each entry sets a minimum count, not an exact one, so a check passes once enough pixels of
    // the colour lie in the rectangle.
    struct Area {
        lk::Rect r;
        std::uint32_t colour;
        int atLeast;
        const char* what;
    };
    const Area areas[] = {
        {{94, 100, 97, 140}, 0xC0C0C0, 5, "dotted grid line at x = 95"},
        {{60, 307, 90, 310}, 0xC0C0C0, 5, "dotted grid line at y = 308"},
        {{317, 269, 324, 276}, kBlue, 8, "value of column 6 at 270-274"},
        {{227, 298, 234, 306}, kBlue, 8, "the 5-pixel-high value of column 4"},
        {{145, 338, 165, 345}, kBlue, 10, "transition curve near the lower shelf"},
        {{290, 125, 300, 135}, kRed, 10, "austenitic steel's line"},
        {{496, 112, 504, 127}, kRed, 10, "its values in column 10"},
        {{10, 19, 600, 40}, kWhite, 300, "first title, white"},
        {{230, 360, 330, 376}, kWhite, 30, "temperature axis label"},
        {{380, 160, 440, 176}, kBlack, 20, "\" Hochlage \""},
        {{70, 146, 200, 162}, kBlack, 30, "\" austenitischer Stahl \""},
        {{170, 460, 220, 476}, kWhite, 20, "\"St 37:\" beside the first picture"},
    };
    for (const Area& a : areas)
        EXPECT_GE(count(h, a.r, a.colour), a.atLeast) << a.what;
    EXPECT_EQ(count(h, {100, 100, 540, 150}, kWhite), 0); // no white inside the diagram
}

// Each picture is the image list's picture of its index: drawing that index
// again at its place changes nothing, and the four differ.
TEST(AvT, FracturePicturesInTheirPlaces)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormAvT& f = open(h);
    // The image list holds exactly four pictures, and the form reports PictureIndex 3 right after
    // opening.
    ASSERT_EQ(f.ImageList1.Count(), 4);
    EXPECT_EQ(f.PictureIndex, 3);
    // Three places in a row along the bottom, 250 pixels apart at y 385, and a fourth to the right
    // of the diagram at (580, 130). Each is compared over a 150 by 110 rectangle.
    const lk::Point places[] = {{10, 385}, {260, 385}, {510, 385}, {580, 130}};
    std::vector<lk::test::Pixels> shown;
    for (const lk::Point& p : places) {
        const lk::Rect r{p.x, p.y, p.x + 150, p.y + 110};
        shown.push_back(h.grab(r));
        // No window colour in a grab means a picture covers its whole rectangle there.
        EXPECT_EQ(shown.back().count(kWindow), 0);
    }
    for (int i = 0; i < 4; ++i) {
        const lk::Point p = places[i];
        // Drawing picture i again on the form's canvas must leave the grab unchanged, which shows
        // place i holds picture i. The inner loop then compares it with every earlier picture, six
        // pairs in all, so the four must differ.
        f.ImageList1.Draw(f.Canvas, p.x, p.y, i);
        EXPECT_EQ(h.grab({p.x, p.y, p.x + 150, p.y + 110}), shown[static_cast<size_t>(i)]) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(shown[static_cast<size_t>(i)].px, shown[static_cast<size_t>(j)].px) << i << " " << j;
    }

    // A snapshot of 796 by 500 pixels, taken before the repaint, must match the one taken after
    // it.
    const auto before = h.grab({0, 0, 796, 500});
    h.repaint();
    EXPECT_EQ(h.grab({0, 0, 796, 500}), before);
}

} // namespace
