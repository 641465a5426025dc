// SPDX-License-Identifier: GPL-3.0-or-later
// What the phase diagrams share: the temperature background behind the
// diagram and the rounding of their curves.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

// Colour of the temperature background at a row of a diagram: yellow at the
// top (hot), through orange to red at row 325, then darkening towards the axis.
lk::Color TemperatureColour(int row);

// The background itself: one line of width 1 per row from row 20 down to the
// concentration axis at row 370, from x = 20 (pure A) to x = 480 (pure B).
void DrawTemperatureBackground(lk::Canvas& c);

// The box of a diagram: a pale yellow field with a white 3-pixel edge of
// width x height, the white plot field and the temperature background on it.
// The pen keeps the background's last colour, width 1.
void DrawDiagramBox(lk::Canvas& c, int width, int height);

// The axes' titles, the pure components and the concentration scale of the
// diagrams on a 500 x 520 box (types 2, 5 and 6).
inline constexpr lk::PlacedText kAxisLabels[] = {
    {5, 3, "Temperatur/T"},
    {210, 405, "Konzentration/C"},
    {18, 372, "A"},
    {475, 372, "B"},
    {10, 390, "0 %B"},
    {102, 390, " 20"},
    {194, 390, " 40"},
    {288, 390, " 60"},
    {380, 390, " 80"},
    {447, 390, "100 %B"},
};

// A curve traced from a point: one segment to (x, curve(x)) for each x from
// firstX to lastX.
void TraceCurve(lk::Canvas& c, int (*curve)(int), lk::Point from, int firstX, int lastX);

// A curve value as the diagrams store it: single precision first, then rounded
// to the nearest pixel, halves to even.
int CurvePixel(double y);

// The background of the time-temperature diagrams (a W x H paint box): row by
// row, in lines of width 2 from x = 4, yellow at the top through orange to
// red at row 255, then darker red to the bottom.
void DrawTimeTemperatureBackground(lk::Canvas& c, int W, int H);

// The gold frame of a time-temperature diagram, outlined near-black, width 2.
void DrawGoldFrame(lk::Canvas& c, int x0, int y0, int x1, int y1);

// The dotted near-black grid of a frame: rows at bottom - k * dy for k from
// rowFirst to rowLast, from x0 to x1; columns at x0 + k * dx for k from
// colFirst to colLast, from top to bottom.
struct Grid {
    int x0, x1, top, bottom;
    float dy;
    int rowFirst, rowLast;
    float dx;
    int colFirst, colLast;
};
void DrawDottedGrid(lk::Canvas& c, const Grid& g);

} // namespace phases
