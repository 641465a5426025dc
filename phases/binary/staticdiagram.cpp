// SPDX-License-Identifier: GPL-3.0-or-later
#include "staticdiagram.h"

#include "../diagram.h"

#include <utility>

namespace phases {

namespace {


} // namespace

int ParabolaY(const Parabola& p, int x)
{
    const double d = x - p.axisX;
    return CurvePixel(p.apexY + p.factor * d * d);
}

StaticDiagramWindow::StaticDiagramWindow(const char* className, std::string caption, const DiagramData& data)
    : LessonWindow(className, Lesson(std::move(caption))), data_(data)
{
    OnPaint = [this] { FormPaint(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

// The window stores no font of its own: the diagram's labels are in the
// toolkit's default face at 13 pixels.
void StaticDiagramWindow::FormCreate()
{
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.Clear();
    MemoErlaeuterung.AddLines(data_.explanation);
}

// Lays the window out at every repaint: the explanation down the left edge,
// the drawing right of it.
void StaticDiagramWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.Canvas.Pen = {lk::clBlack, 2};
    PaintBoxHaupt.SetBounds(lk::div(Width() - kBoxWidth + 240, 2), lk::div(Height() - kBoxHeight - 60, 2), kBoxWidth,
                            kBoxHeight);
    MemoErlaeuterung.SetBounds(2, 0, 263, ClientHeight() - StatusBarHilfe.Height());
}

// Frame, plotting field on the temperature background, labels, then the
// boundaries of the phase fields over them.
void StaticDiagramWindow::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {kPaleYellow};
    c.Pen = {lk::clRed, 3};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    c.Brush.Color = lk::clWhite;
    c.Pen.Color = data_.plotBorder;
    c.Rectangle(20, 20, 481, 370);

    c.Brush.Style = lk::bsClear;
    DrawTemperatureBackground(c);

    c.Font.Color = lk::clBlack;
    lk::Texts(c, kAxisLabels);
    lk::Texts(c, data_.texts);

    c.Pen = {kLineColour, 2};
    lk::Lines(c, data_.lines);
    c.Pen = {kLineColour, 1, lk::psDot};
    lk::Lines(c, data_.dottedLines);
    c.Pen = {kLineColour, 2};
    for (const DiagramCurve& curve : data_.curves) {
        c.MoveTo(curve.start.x, curve.start.y);
        for (int x = curve.fromX; x <= curve.toX; ++x)
            c.LineTo(x, ParabolaY(curve.shape, x));
    }
}

} // namespace phases
