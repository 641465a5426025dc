// SPDX-License-Identifier: GPL-3.0-or-later
#include "coolingrun.h"

#include "ironcarbon.h"

#include "lessonkit/assets.h"

#include <utility>

namespace phases {

namespace {

constexpr int kStep = 2;                 // pixels per step
constexpr int kStartInterval = 500;      // ms per step after "&Start"
constexpr int kScrollBarPosition = 1000; // the scroll bar's middle

constexpr lk::Color clScrollBar = lk::hex(0xB3BCC7);
constexpr lk::Color clTieLine = lk::clGray;

void DrawTie(lk::Canvas& u, const CoolingRunWindow::TieLine& tie) { lk::Line(u, tie.s, tie.y, tie.t, tie.y); }

} // namespace

CoolingRunWindow::CoolingRunWindow(const char* className, std::string caption, const IronCarbonRun& run)
    : LessonWindow(className, Lesson(std::move(caption))), Step{run.StartY}, run_(run)
{
    for (int i = 0; i < 2; ++i) {
        lk::LoadImageList(Pictures[i], "phases", run.Pictures[i].Name, run.Pictures[i].Count);
        Pictures[i].BkColor = run.Pictures[i].Background;
    }

    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    Textjanein1.OnClick = [this] { Textjanein1Click(); };
    ScrollBarVab.OnScroll = [this](int position) { ScrollBarVabScroll(position); };
    TimerHaupt.OnTimer = [this] { TimerHauptTimer(); };
}

void CoolingRunWindow::FormCreate()
{
    ScrollBarVab.SetRange(1, 2000);
    ScrollBarVab.SetPosition(kScrollBarPosition);
    ScrollBarVab.SetLargeChange(100);
    ScrollBarVab.SetSmallChange(10);
    ScrollBarVab.SetColor(clScrollBar);
    SetActiveControl(&ScrollBarVab);

    const lk::Font panelFont{"helvetica", 12, true, lk::clBlack};
    PanelMax.SetBounds(10, 0, 50, 20);
    PanelMax.SetCaption("max");
    PanelMax.SetFont(panelFont);
    ScrollBarVab.SetBounds(60, 0, 300, 17);
    PanelMin.SetBounds(360, 0, 50, 20);
    PanelMin.SetCaption("min");
    PanelMin.SetFont(panelFont);

    if (run_.BoxColour)
        PaintBoxHaupt.SetColor(*run_.BoxColour);

    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetTabStop(false);
    if (run_.Memo.Bars != lk::ssNone)
        MemoErlaeuterung.SetScrollBars(run_.Memo.Bars);
    MemoErlaeuterung.SetLines(run_.Memo.Lines);
}

// Lays the components out at every paint and ends any run: a repaint wipes
// the run's drawings, so the animation starts again from the top.
void CoolingRunWindow::FormPaint()
{
    SetAutoScroll(false);
    TimerHaupt.SetEnabled(false);
    Step = Steps{run_.StartY};
    const RunMemo& m = run_.Memo;
    const int memoHeight = m.Height > 0 ? m.Height : Height() + m.Height;
    MemoErlaeuterung.SetBounds(Width() - m.Width - m.RightMargin, 1, m.Width, memoHeight);
    const int top = lk::div(Height() - 500 - 40, 2);
    PaintBoxHaupt.SetBounds(10, top, 760, 500);
    PaintBoxUmwandlung.SetBounds(10, top, 760, 500);
}

void CoolingRunWindow::PaintBoxHauptPaint()
{
    DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width(), run_.FieldRight, run_.GradientRight);
}

// Stops the run, shows the bare diagram again and puts the scroll bar back
// to its middle (the timer keeps its interval until "&Start" or scrolling).
void CoolingRunWindow::Reset()
{
    TimerHaupt.SetEnabled(false);
    Repaint();
    Step = Steps{run_.StartY};
    ScrollBarVab.SetPosition(kScrollBarPosition);
}

void CoolingRunWindow::FormClose() { Reset(); }

void CoolingRunWindow::LschenNeu1Click() { Reset(); }

// Starts or continues the run at two steps a second, whatever the scroll bar
// shows. There is no pause: a finished run starts again only after a reset.
void CoolingRunWindow::Start1Click()
{
    TimerHaupt.SetEnabled(true);
    TimerHaupt.SetInterval(kStartInterval);
}

void CoolingRunWindow::ScrollBarVabScroll(int position) { TimerHaupt.SetInterval(position); }

void CoolingRunWindow::Textjanein1Click() { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); }

// One step: the cooling line grows by two pixels, then the run's table says
// what happens at the new y. Once the line is at the bottom of the diagram
// the timer is disabled: its ticks could change nothing more.
void CoolingRunWindow::TimerHauptTimer()
{
    lk::Canvas& h = PaintBoxHaupt.Canvas;
    lk::Canvas& u = PaintBoxUmwandlung.Canvas;

    // The y the line reaches by this step (events may move it further).
    int reached = Step.PositionY;
    // The standing tie line is wiped first and put back at the end of the
    // step unless a trace step has replaced it.
    if (Step.PositionY < kRunEndY) {
        const std::optional<TieLine> standing = std::exchange(Step.Standing, std::nullopt);
        const lk::Font font{"MS Sans Serif", 14, false, lk::clBlack};
        h.Font = font;
        u.Font = font;
        h.Pen = {lk::clBlack, 3};
        h.Brush.Color = run_.Brush;
        u.Pen = {clTieLine, 3};
        u.Pen.Mode = lk::pmNotXor;
        if (standing)
            DrawTie(u, *standing);
        lk::Line(h, run_.AlloyX, Step.PositionY, run_.AlloyX, Step.PositionY + kStep);
        Step.PositionY += kStep;
        reached = Step.PositionY;

        bool tieReplaced = false;
        for (const RunEvent& e : run_.Events)
            if (e.At == reached)
                Do(e, tieReplaced);
        if (standing && !tieReplaced) {
            DrawTie(u, *standing);
            Step.Standing = standing;
        }
    }

    // The end is seen by the step that finds the line at the bottom, also
    // when an event has moved it there.
    if (reached >= kRunEndY)
        TimerHaupt.SetEnabled(false);
}

void CoolingRunWindow::Do(const RunEvent& e, bool& tieReplaced)
{
    lk::Canvas& h = PaintBoxHaupt.Canvas;
    lk::Canvas& u = PaintBoxUmwandlung.Canvas;
    int& index = e.List == 0 ? Step.BildIndex : Step.BildIndexB;
    const lk::ImageList& list = Pictures[e.List];

    // The paths of both phases from the last trace point down to (s, y) and
    // (m, y), on the diagram.
    auto paths = [&](int y, int s, int m) {
        lk::Line(h, Step.Last.s, Step.Last.y, s, y);
        lk::Line(h, Step.Last.t, Step.Last.y, m, y);
    };

    switch (e.Act) {
    case RunAct::Fill:
        h.Brush = {e.Colour};
        h.Rectangle(e.x1, e.y1, e.x2, e.y2);
        break;
    case RunAct::Picture:
        list.Draw(h, e.x1, e.y1, e.Index);
        break;
    case RunAct::Current:
        list.Draw(h, e.x1, e.y1, index);
        break;
    case RunAct::Next:
        list.Draw(h, e.x1, e.y1, index);
        ++index;
        break;
    case RunAct::Skip:
        ++index;
        break;
    case RunAct::Caption:
        h.Font.Color = lk::clBlack;
        h.Brush.Color = lk::clWhite;
        h.Pen.Width = e.Index;
        h.Rectangle(e.x1, e.y1, e.x2, e.y2);
        break;
    case RunAct::Text:
        h.TextOut(e.x1, e.y1, e.Text);
        break;
    case RunAct::Line:
        lk::Line(h, e.x1, e.y1, e.x2, e.y2);
        break;
    case RunAct::PenWidth:
        h.Pen.Width = e.Index;
        break;
    case RunAct::From:
        Step.Last = {e.y1, e.x1, e.x2};
        break;
    case RunAct::Tie:
        Step.Standing = TieLine{e.y1, e.x1, e.x2};
        DrawTie(u, *Step.Standing);
        tieReplaced = true;
        break;
    case RunAct::Trace:
        paths(e.y1, e.x1, e.y2);
        Step.Last = {e.y1, e.x1, e.x2};
        Step.Standing = TieLine{e.y1, e.x1, e.x2};
        DrawTie(u, *Step.Standing);
        tieReplaced = true;
        break;
    case RunAct::TraceEnd:
        paths(e.y1, e.x1, e.x2);
        Step.Last = {e.y1, e.x1, e.x2};
        tieReplaced = true;
        break;
    case RunAct::Jump:
        Step.PositionY = e.y1;
        break;
    case RunAct::Stop:
        TimerHaupt.SetEnabled(false);
        break;
    }
}

} // namespace phases
