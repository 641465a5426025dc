// SPDX-License-Identifier: GPL-3.0-or-later
// Basic value types shared by the whole framework: colours in the stored
// $00BBGGRR layout, points and rectangles, and the arithmetic helpers that the
// lesson layouts depend on (round-half-to-even, truncating integer division).
#pragma once

#include <cstdint>
#include <string>

namespace lk {

// A colour as the lesson data stores it: one 32-bit number laid out $00BBGGRR
// (blue in the high byte). Stored 20991 (hex 0051FF) is #FF5100.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// Colour from the #RRGGBB notation used when talking about colours.
constexpr Color hex(std::uint32_t rrggbb)
{
    return rgb(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
               static_cast<int>(rrggbb & 0xFF));
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
// The #RRGGBB number of a stored colour (what a screenshot shows).
constexpr std::uint32_t toRRGGBB(Color c)
{
    return (static_cast<std::uint32_t>(redOf(c)) << 16) | (static_cast<std::uint32_t>(greenOf(c)) << 8) |
           static_cast<std::uint32_t>(blueOf(c));
}

constexpr Color clBlack = hex(0x000000);
constexpr Color clWhite = hex(0xFFFFFF);
constexpr Color clRed = hex(0xFF0000);
constexpr Color clLime = hex(0x00FF00);
constexpr Color clBlue = hex(0x0000FF);
constexpr Color clYellow = hex(0xFFFF00);
constexpr Color clAqua = hex(0x00FFFF);
constexpr Color clFuchsia = hex(0xFF00FF);
constexpr Color clGray = hex(0x808080);
constexpr Color clSilver = hex(0xC0C0C0);
constexpr Color clMaroon = hex(0x800000);
constexpr Color clGreen = hex(0x008000);
constexpr Color clNavy = hex(0x000080);
constexpr Color clOlive = hex(0x808000);
constexpr Color clPurple = hex(0x800080);
constexpr Color clTeal = hex(0x008080);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Rectangle with exclusive right and bottom edges, as the canvas uses them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect intersected(const Rect& o) const;
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Round to the nearest integer with halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the floating-point unit's default rounding,
// on which the layouts' worked numbers depend (1.25 x 2 = 2.5 gives 2).
int Round(double v);

// Integer division truncating toward zero (-25 div 2 = -12), used for centring.
constexpr int div(int a, int b) { return a / b; }

} // namespace lk
