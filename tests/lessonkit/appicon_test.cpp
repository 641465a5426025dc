// SPDX-License-Identifier: GPL-3.0-or-later
// Application start-up takes the program's icon and desktop id from the
// resources built into it. This test binary links lesson_ndt's (ndt_icon).
#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationStartUp, WindowsGetTheBuiltInIconAndDesktopId)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {LK_ICON_SIZES})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << "no " << size << " px icon";
    // The 256 px icon is lesson_ndt's: its panel is green.
    const QImage big = QApplication::windowIcon().pixmap(256, 256).toImage();
    EXPECT_EQ(big.pixelColor(56, 120), QColor(0x00, 0xAA, 0x00));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("de.werkstoffkunde.lesson_ndt"));
}

} // namespace
