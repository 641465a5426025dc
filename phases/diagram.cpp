// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram.h"

#include "lessonwindow.h"

namespace phases {

// Three bands: rows up to 70 are yellow; rows 71 to 325 lose one step of green per row (row 200
// gives rgb(255, 125, 0)); below, red falls by two per row, so row 326 gives 253 and row 370 gives
// 165.
lk::Color TemperatureColour(int row)
{
    if (row <= 70)
        return lk::clYellow;
    if (row <= 325)
        return lk::rgb(255, 255 - (row - 70), 0);
    return lk::rgb(905 - 2 * row, 0, 0);
}

void DrawTemperatureBackground(lk::Canvas& c)
{
    c.Pen.Width = 1;
    c.Pen.Style = lk::psSolid;
    // Rows 20 to 370 inclusive, so 351 one-pixel lines fill the plot field.
    for (int row = 20; row <= 370; ++row) {
        c.Pen.Color = TemperatureColour(row);
        lk::Line(c, 20, row, 480, row);
    }
}

void DrawDiagramBox(lk::Canvas& c, int width, int height)
{
    c.Pen = {lk::clWhite, 3};
    c.Brush = {kPaleYellow};
    c.Rectangle(0, 0, width, height);
    c.Brush.Color = lk::clWhite;
    c.Rectangle(20, 20, 481, 370);
    DrawTemperatureBackground(c);
}

void TraceCurve(lk::Canvas& c, int (*curve)(int), lk::Point from, int firstX, int lastX)
{
    c.MoveTo(from.x, from.y);
    for (int x = firstX; x <= lastX; ++x)
        c.LineTo(x, curve(x));
}

int CurvePixel(double y)
{
    // Narrowing to float before rounding makes values that lie just beside a half round as the
    // stored single-precision value does.
    const float stored = static_cast<float>(y);
    return lk::Round(stored);
}

void DrawTimeTemperatureBackground(lk::Canvas& c, int W, int H)
{
    for (int y = 0; y <= 255; ++y) {
        c.Pen = {lk::rgb(255, 255 - y, 0), 2};
        lk::Line(c, 4, y, W, y);
    }
    // Row 255 is drawn by both loops in the same colour, rgb(255, 0, 0), so the bands join; red
    // then drops one per row.
    for (int y = 255; y <= H; ++y) {
        c.Pen = {lk::rgb(510 - y, 0, 0), 2};
        lk::Line(c, 4, y, W, y);
    }
}

void DrawGoldFrame(lk::Canvas& c, int x0, int y0, int x1, int y1)
{
    c.Pen = {clNearBlack, 2};
    c.Brush = {clFrameGold};
    c.Rectangle(x0, y0, x1, y1);
}

void DrawDottedGrid(lk::Canvas& c, const Grid& g)
{
    c.Brush.Style = lk::bsClear;
    c.Pen = {clNearBlack, 1, lk::psDot};
    for (int k = g.rowFirst; k <= g.rowLast; ++k) {
        // Rows count upwards from bottom: bottom 400, dy 25.5 and k = 2 give row 349.
        const int y = lk::Round(g.bottom - k * g.dy);
        lk::Line(c, g.x0, y, g.x1, y);
    }
    for (int k = g.colFirst; k <= g.colLast; ++k) {
        const int x = lk::Round(g.x0 + k * g.dx);
        lk::Line(c, x, g.top, x, g.bottom);
    }
}

} // namespace phases
