#include "diagram.h"

namespace phases {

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
    for (int row = 20; row <= 370; ++row) {
        c.Pen.Color = TemperatureColour(row);
        lk::Line(c, 20, row, 480, row);
    }
}

int CurvePixel(double y)
{
    const float stored = static_cast<float>(y);
    return lk::Round(stored);
}

void DrawTimeTemperatureBackground(lk::Canvas& c, int W, int H)
{
    for (int y = 0; y <= 255; ++y) {
        c.Pen = {lk::rgb(255, 255 - y, 0), 2};
        lk::Line(c, 4, y, W, y);
    }
    for (int y = 255; y <= H; ++y) {
        c.Pen = {lk::rgb(510 - y, 0, 0), 2};
        lk::Line(c, 4, y, W, y);
    }
}

} // namespace phases
