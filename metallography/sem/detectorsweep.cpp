// SPDX-License-Identifier: GPL-3.0-or-later
#include "detectorsweep.h"

namespace metallography {

DetectorSweepWindow::DetectorSweepWindow(const char* className, std::string caption, const DetectorScene& scene,
                                         const DetectorItems& items)
    : LessonWindow(className, Lesson(std::move(caption), lk::clYellow)),
      StartBeam{this, items.StartName, "&Primärelektronenstrahl"},
      Redraw{this, items.NewName, items.NewCaption},
      scene_(scene)
{
    OnClose = [this] {
        TimerLicht.SetEnabled(false);
        Reset();
    };
    PaintBoxHaupt.OnPaint = [this] {
        scene_.PaintScene(PaintBoxHaupt.Canvas, *this, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    };
    StartBeam.OnClick = [this] { StartBeamClick(); };
    Redraw.OnClick = [this] { RedrawClick(); };
    TimerLicht.OnTimer = [this] { TimerLichtTimer(); };
}

void DetectorSweepWindow::FormCreate()
{
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    PaintBoxHaupt.SetAlignClient(true);
    Reset();
}

void DetectorSweepWindow::Reset() { Step = {.FwdX = LeftX(), .BackX = RightX()}; }

// The beam starts again at the left end; electrons in flight fly on.
void DetectorSweepWindow::StartBeamClick()
{
    TimerLicht.SetEnabled(true);
    Step.FwdX = LeftX();
    Step.BackX = RightX();
}

void DetectorSweepWindow::RedrawClick()
{
    Repaint();
    TimerLicht.SetEnabled(false);
    Reset();
}

// The thick red beam from the objective's tip to x on the specimen; drawn a
// second time it is gone.
void DetectorSweepWindow::BeamLine(int x)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen.Color = lk::clRed;
    c.Pen.Width = sx(10);
    c.Pen.Mode = lk::pmNotXor;
    lk::Line(c, {sx(400), sy(85)}, {x, sy(scene_.BeamEndY)});
}

// Electron j as a red ring drawn with the beam's wide pen, so it shows as a
// blob; self-erasing like the beam.
void DetectorSweepWindow::Dot(size_t j)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const SweepElectron& e = scene_.Electrons[j];
    const lk::Point d = Step.Elec[j];
    c.Ellipse(lk::Round(ScaleX * e.Start.x + d.x), lk::Round(ScaleY * e.Start.y + d.y),
              lk::Round(ScaleX * (e.Start.x + 5) + d.x), lk::Round(ScaleY * (e.Start.y + 5) + d.y));
}

bool DetectorSweepWindow::Triggered(const SweepElectron& e) const
{
    return e.Leftward ? Step.BackX <= sx(e.Trigger) : Step.FwdX >= sx(e.Trigger);
}

// One step of the beam: to the right in steps of 5 pixels, then back. On
// screens from 1.1 times the design width the outward sweep overshoots the
// right end by 4 pixels, so the return line is drawn 4 pixels further right
// to start where the outward sweep ended (at exactly 1.1 both rules run).
void DetectorSweepWindow::MoveBeam()
{
    if (Step.FwdX == LeftX())
        BeamLine(Step.FwdX);
    if (Step.FwdX < RightX()) {
        BeamLine(Step.FwdX);
        Step.FwdX += 5;
        BeamLine(Step.FwdX);
    }
    if (Step.FwdX >= RightX() && ScaleX >= 1.1) {
        BeamLine(Step.BackX + 4);
        Step.BackX -= 5;
        BeamLine(Step.BackX + 4);
    }
    if (Step.FwdX >= RightX() && ScaleX <= 1.1) {
        BeamLine(Step.BackX);
        Step.BackX -= 5;
        BeamLine(Step.BackX);
    }
    // Back at the left end: the last line goes and the sweep starts over, with
    // every electron back at its start.
    if (Step.BackX <= LeftX()) {
        Step.FwdX = LeftX();
        Step.BackX = RightX();
        BeamLine(Step.FwdX);
        for (lk::Point& d : Step.Elec)
            d = {0, 0};
    }
}

// One step of electron j's flight: it appears at its start, moves by its step
// until it has risen past the top, and is then taken out of sight.
void DetectorSweepWindow::MoveElectron(size_t j)
{
    const SweepElectron& e = scene_.Electrons[j];
    lk::Point& d = Step.Elec[j];
    if (d.y >= 0)
        Dot(j);
    if (d.y >= sy(scene_.TopY)) {
        Dot(j);
        d.x += e.Step.x;
        d.y += e.Step.y;
        Dot(j);
        if (scene_.Park && d.y <= sy(scene_.TopY)) {
            Dot(j);
            d = {-1500, -1500};
        }
    }
}

void DetectorSweepWindow::TimerLichtTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Color = lk::clRed;
    c.Font.Height = sx(18);
    lk::Texts(c, scene_.TickLabels, lk::ScalingOf(*this));

    MoveBeam();
    // The dots are rings: the scene leaves the brush clear.
    c.Brush.Style = lk::bsClear;
    for (size_t j = 0; j < scene_.Electrons.size(); ++j)
        if (Triggered(scene_.Electrons[j]))
            MoveElectron(j);
    c.Pen.Mode = lk::pmCopy;
}

} // namespace metallography
