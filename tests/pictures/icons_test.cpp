// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' icons (tools/picgen/icons.cpp): every installed size is drawn,
// the tile leaves transparent corners, and each icon shows its start window's
// look: the title panel in the program's colour on its background.
#include "icons.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int kSizes[] = {LK_ICON_SIZES};

// The colour at a point of the 256-unit layout grid, at the icon's size.
QColor at(const QImage& icon, double gx, double gy)
{
    const double f = icon.width() / 256.0;
    return icon.pixelColor(static_cast<int>(gx * f), static_cast<int>(gy * f));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

struct Look {
    std::string program;
    QColor panel;
    const char* background;
    std::function<bool(const QColor&)> backgroundFits; // a point of the background above the panel
};

const Look kLooks[] = {
    {"ndt", QColor(0x00, 0xAA, 0x00), "green rings on black",
     [](const QColor& c) { return c.green() > c.red() && c.green() > c.blue() && c.green() < 0xAA; }},
    {"phases", QColor(0xFF, 0x51, 0x00), "orange micrograph",
     [](const QColor& c) { return c.red() > c.green() && c.green() > c.blue(); }},
    {"mechanical", QColor(0x00, 0x55, 0xFF), "blue fracture picture",
     [](const QColor& c) { return c.blue() > c.red() + 40 && c != QColor(0x00, 0x55, 0xFF); }},
    {"metallography", QColor(0xFF, 0xD2, 0x00), "yellow top of the gradient",
     [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }},
};

TEST(ProgramIcons, EverySizeIsATileWithTheStartWindowsColours)
{
    for (const Look& look : kLooks) {
        for (int size : kSizes) {
            SCOPED_TRACE(look.program + " at " + std::to_string(size) + " px");
            const QImage icon = picgen::drawIcon(look.program, size);
            ASSERT_EQ(icon.size(), QSize(size, size));
            EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "corner not transparent";
            EXPECT_EQ(icon.pixelColor(size - 1, size - 1).alpha(), 0) << "corner not transparent";
            EXPECT_EQ(at(icon, 128, 200).alpha(), 255) << "tile not opaque";
            EXPECT_EQ(at(icon, 128, 60).alpha(), 255) << "tile not opaque";
            if (size < 32)
                continue; // a few pixels only: the colours blend too much to check
            // Left in the panel, clear of its bevel and the title lines.
            const QColor panel = at(icon, 56, 120);
            EXPECT_TRUE(near(panel, look.panel, 30)) << "panel is " << panel.name().toStdString();
            const QColor background = at(icon, 128, 40);
            EXPECT_TRUE(look.backgroundFits(background))
                << "expected " << look.background << ", found " << background.name().toStdString();
        }
    }
}

TEST(ProgramIcons, OnlyTheFourProgramsAndUsableSizes)
{
    EXPECT_EQ(picgen::iconPrograms().size(), std::size(kLooks));
    for (const Look& look : kLooks)
        EXPECT_NE(std::find(picgen::iconPrograms().begin(), picgen::iconPrograms().end(), look.program),
                  picgen::iconPrograms().end());
    EXPECT_TRUE(picgen::drawIcon("unknown", 64).isNull());
    EXPECT_TRUE(picgen::drawIcon("ndt", 8).isNull());
}

} // namespace
