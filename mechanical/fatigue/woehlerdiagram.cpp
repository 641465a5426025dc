// SPDX-License-Identifier: GPL-3.0-or-later
#include "woehlerdiagram.h"

namespace mechanical {

namespace {

constexpr lk::Color clGrid = lk::clSilver;

constexpr lk::PlacedText kAxisTitles[] = {
    {14, 29, " + Spannungsamplitude in N/qmm"}, {320, 477, " Bruchzyklenzahl N "}, {432, 482, "B"},
};
constexpr const char* kExponents[] = {"2", "3", "4", "5", "6", "7", "8", "9"};

// An entry whose colour is lk::clNone takes the curve's text colour instead.
void Write(lk::Canvas& c, std::span<const WoehlerText> texts, lk::Color colour)
{
    for (const WoehlerText& t : texts) {
        c.Font.Color = t.colour == lk::clNone ? colour : t.colour;
        c.TextOut(t.x, t.y, t.text);
    }
}

// Each guide sets the pen to its own width, so the trace pen has to be set again afterwards.
void Guide(lk::Canvas& c, std::span<const WoehlerGuide> guides, lk::Color colour)
{
    for (const WoehlerGuide& g : guides) {
        c.Pen = {colour, g.width};
        lk::Line(c, g.line.x1, g.line.y1, g.line.x2, g.line.y2);
    }
}

} // namespace

// Row k covers X in (previous upTo, upTo], and the first row also covers any X below its upTo. X
// is advanced inside the loop, so a step that crosses a row's upTo also lets the next row draw in
// the same tick. For example, with upTo 100 and 200, X = 95 and dx 10, the first row moves X to
// 105 and the second row runs as well.
bool WoehlerTick(lk::Canvas& c, const WoehlerCurve& curve, WoehlerPoint& point)
{
    const lk::Pen tracePen{curve.pen, 7};
    c.Pen = tracePen;
    c.Brush = {lk::clWhite};
    c.Font.Height = 18;
    c.Font.Color = curve.text;

    int lower = 0;
    bool first = true;
    for (const WoehlerRow& row : curve.rows) {
        if ((first || point.X > lower) && point.X <= row.upTo) {
            Write(c, row.texts, curve.text);
            Guide(c, row.guides, curve.text);
            c.Pen = tracePen;
            c.MoveTo(point.X, point.Y);
            point.X += row.dx;
            // The first row's segment always ends at y = 100, whatever its dy.
            point.Y = first ? 100 : point.Y + row.dy;
            c.LineTo(point.X, point.Y);
        }
        lower = row.upTo;
        first = false;
    }

    // The end texts and guides are written on the first tick whose X passes endAfter, and false is
    // returned then.
    if (point.X <= curve.endAfter)
        return true;
    Write(c, curve.endTexts, curve.text);
    Guide(c, curve.endGuides, curve.text);
    return false;
}

WoehlerWindow::WoehlerWindow(const char* className, std::string caption, const char* title, bool wipeOnStart)
    : LessonWindow(className, Lesson(std::move(caption))), title_(title), wipeOnStart_(wipeOnStart)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { StopAll(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void WoehlerWindow::AddCurve(lk::MenuItem& item, lk::Timer& timer, const WoehlerCurve& curve, WoehlerPoint& point)
{
    // traces_ keeps the addresses, so the timer, curve and point must outlive the window. The
    // handlers capture the index rather than a reference because push_back may move the elements.
    traces_.push_back({&timer, &curve, &point});
    const size_t mine = traces_.size() - 1;
    // Only one curve traces at a time: starting one resets its point and stops every other timer.
    item.OnClick = [this, mine] {
        if (wipeOnStart_)
            Repaint();
        Trace& t = traces_[mine];
        *t.point = {};
        t.timer->SetEnabled(true);
        for (size_t i = 0; i < traces_.size(); ++i)
            if (i != mine)
                traces_[i].timer->SetEnabled(false);
    };
    timer.OnTimer = [this, mine] {
        Trace& t = traces_[mine];
        if (!WoehlerTick(PaintBoxHaupt.Canvas, *t.curve, *t.point))
            t.timer->SetEnabled(false);
    };
}

void WoehlerWindow::BindNeuZeichnen(lk::MenuItem& item)
{
    item.OnClick = [this] {
        // Stopping first keeps a running timer from drawing its trace over the freshly repainted,
        // empty diagram.
        StopAll();
        Repaint();
    };
}

void WoehlerWindow::StopAll()
{
    for (Trace& t : traces_)
        t.timer->SetEnabled(false);
}

void WoehlerWindow::FormPaint()
{
    SetAutoScroll(false);
    // The box is centred, with 40 extra pixels taken from the height; for example, a 970 x 640
    // window puts it at (100, 50).
    PaintBoxHaupt.SetBounds(lk::div(Width() - 770, 2), lk::div(Height() - 500 - 40, 2), 770, 500);
}

// The empty diagram: frame, axis labels, logarithmic grid and the title bar.
void WoehlerWindow::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clWhite};
    c.Pen = {lk::clBlack, 1};
    c.Rectangle(0, 0, 770, 500);
    c.Rectangle(50, 50, 750, 450);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 12;
    lk::Texts(c, kAxisTitles);
    // Decade k is labelled 10 to the power k + 2, with the exponent 5 pixels higher than the base.
    for (int k = 0; k <= 7; ++k) {
        c.TextOut(35 + 100 * k, 460, "  10 ");
        c.TextOut(58 + 100 * k, 455, kExponents[k]);
    }

    c.Pen.Color = clGrid;
    for (int a = 0; a <= 1000; a += 100)
        for (int o : kDecadeOffsets)
            lk::Line(c, a + o, 50, a + o, 450);
    // The horizontal grid lines run every 50 pixels inside the frame, from y = 100 to 400.
    for (int y = 100; y <= 400; y += 50)
        lk::Line(c, 50, y, 750, y);

    // A silver brush that stays transparent: only the title bar's outline shows.
    c.Brush.Color = lk::clSilver;
    c.Font.Height = 18;
    c.Rectangle(0, 0, 770, 27);
    c.TextOut(20, 1, title_);
}

} // namespace mechanical
