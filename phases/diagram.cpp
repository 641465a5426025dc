#include "diagram.h"

#include "lessonwindow.h"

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
    const float stored = static_cast<float>(y);
    return lk::Round(stored);
}

} // namespace phases
