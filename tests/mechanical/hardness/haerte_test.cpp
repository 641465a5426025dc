// SPDX-License-Identifier: GPL-3.0-or-later
// The hardness testing machine: the static drawing's decisive pixels (the
// frame's quarter arcs run the right way round), the layout, and a repaint
// that draws the same picture again.
#include "../lesson_open.h"
#include "harness/harness.h"
#include "mechanical/hardness/TFormHaerte.h"
#include "mechanical/program.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormHaerte;

constexpr std::uint32_t kOutline = 0x010000;

TFormHaerte& open(Harness& h)
{
    return mechanical::test::openLesson<TFormHaerte>(h, {"&Härteprüfung", "&Härteprüfmaschine (schematisch)"},
                                                     "TFormHaerte");
}

TEST(Haerte, LayoutAndMemo)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormHaerte& f = open(h);
    EXPECT_EQ(f.Caption(), "Härteprüfmaschine (schematisch)");
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{258, 10, 258 + 520, 10 + 480}));
    EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(),
              (lk::Rect{2, 0, 2 + 263, f.ClientHeight() - f.StatusBarHilfe.Height()}));
    EXPECT_GT(f.MemoErlaeuterung.Count(), 20);
}

TEST(Haerte, MachineDrawing)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    open(h);
    struct Probe {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    const Probe probes[] = {
        {10, 10, 0x38FFFE, "margin"},
        {30, 60, 0xDFFFFE, "field"},
        {100, 450, 0x0000FF, "foot"},
        {400, 430, 0x0000FF, "block beside the column"},
        {150, 185, 0xA6A6A6, "indenter holder"},
        {150, 197, 0x808080, "indenter collar"},
        {150, 231, 0x000000, "indenter tip"},
        {150, 267, 0xFF0000, "specimen"},
        {150, 320, 0x808080, "table column"},
        {279, 205, 0x000000, "first hole of the force selector"},
        {279, 345, 0x000000, "eighth hole"},
        {279, 215, 0xC0C0C0, "selector bar between holes"},
        {160, 402, 0xC0C0C0, "release lever"},
        {120, 402, 0x000000, "lever pivot"},
        {87, 150, 0x000000, "disc"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", p.x, p.y), p.colour) << p.what;

    // Labels and pointers in black (outlines are #010000, so black is text or pointer).
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {30, 25, 450, 45}).count(0x000000), 100); // title
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {130, 417, 230, 437}).count(0x000000), 30); // "Auslösehebel "
    EXPECT_GT(h.grabBox("PaintBoxHaupt", {68, 118, 75, 126}).count(kOutline), 0); // pointer to the disc

    // The quarter arcs: drawn on the named quarter of their circle, not on the
    // opposite one (boxes round the 45-degree points).
    struct ArcCase {
        lk::Rect drawn, empty;
        const char* what;
    };
    const ArcCase arcs[] = {
        {{304, 118, 312, 126}, {248, 174, 256, 182}, "upper right corner, radius 40"},
        {{82, 382, 90, 390}, {110, 410, 118, 418}, "lower left corner, radius 20"},
        {{230, 370, 238, 378}, {202, 342, 210, 350}, "lower right inner corner"},
    };
    for (const ArcCase& a : arcs) {
        EXPECT_GT(h.grabBox("PaintBoxHaupt", a.drawn).count(kOutline), 0) << a.what;
        EXPECT_EQ(h.grabBox("PaintBoxHaupt", a.empty).count(kOutline), 0) << a.what;
    }

    const auto before = h.grabBox("PaintBoxHaupt");
    h.repaint();
    EXPECT_EQ(h.grabBox("PaintBoxHaupt"), before);
}

} // namespace
