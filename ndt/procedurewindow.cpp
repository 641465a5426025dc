// SPDX-License-Identifier: GPL-3.0-or-later
#include "procedurewindow.h"

namespace ndt {

// title_ pads the caption with a space on each side, so "Abc" becomes " Abc "; PaintWorkpiece
// shows it as each scene's heading.
ProcedureWindow::ProcedureWindow(const char* className, const char* caption)
    : LessonWindow(className, Lesson(caption, kProcedureGreen)), title_(std::string(" ") + caption + " ")
{
}

void ProcedureWindow::FormCreate()
{
    // The position is in pixels and unscaled, while the size is scaled from 750 by 502 design
    // units.
    PaintBoxHaupt.SetBounds(20, 10, sx(750), sy(502));
    PaintBoxHaupt.SetFont(lk::Font{"MS Sans Serif", 24, false, lk::clBlack});
}

void ProcedureWindow::ShowStage(int stage)
{
    Step.Stage = stage;
    // The stage is set before the repaint so that the paint handler draws the new scene.
    Repaint();
}

void ProcedureWindow::PaintWorkpiece(int right)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush.Color = kWorkpiece;
    c.Pen.Color = kOutline;
    Box({50, 300, right, 450});
    c.Font.Color = lk::clBlack;
    c.Font.Height = sy(24);
    c.TextOut(sx(10), sy(0), title_);
}

void ProcedureWindow::Write(const lk::PlacedText& t) { PaintBoxHaupt.Canvas.TextOut(sx(t.x), sy(t.y), t.text); }

void ProcedureWindow::Box(const lk::Rect& r)
{
    PaintBoxHaupt.Canvas.Rectangle(sx(r.left), sy(r.top), sx(r.right), sy(r.bottom));
}

std::vector<lk::Point> ProcedureWindow::Scaled(std::span<const lk::Point> points) const
{
    // Uses this window's own scaling, so the points come out in paint-box pixels, ready for
    // Polygon or Polyline.
    return lk::Scaled(points, lk::ScalingOf(*this));
}

} // namespace ndt
