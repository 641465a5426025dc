// SPDX-License-Identifier: GPL-3.0-or-later
#include "ztuiso.h"

#include <string>
#include <vector>

namespace phases::ztuiso {

namespace {

constexpr lk::Color clIsotherm = lk::clRed;
constexpr lk::Color clDotRim = lk::clBlue;

// Quench: 25 rows per column, from the austenite region straight down.
constexpr float kQuenchSlope = 25;
// The head of arrow B and of the end arrow.
constexpr int kHeadB = 13;
constexpr int kEndHeadLength = 10, kEndHeadHalfWidth = 3;

// The explanation's first paragraph up to the line naming the steel, and the
// closing paragraph: the same in both windows.
constexpr const char* kIntroduction[] = {
    " Beim isothermen Zeit-Temperatur-Umwandlungs-Schau-",
    " bild wird der Austenit rasch auf eine bestimmte",
    " Temperatur abgekühlt. Beginn und Ende der Umwandlung",
    " werden dann für isotherme Bedingungen (konstante",
    " Temperatur) eingetragen. Die Grafik zeigt dies für",
    " mehrere Isothermen eines unlegierten Stahls mit",
};
constexpr const char* kQuenchParagraph[] = {
    " Die Isotherme T = 20 °C entspricht dem Abschrecken,",
    " wie es beim Härten geschieht. Bei Raumtemperatur",
    " finden keine Diffusionsvorgänge mehr statt.",
    " ",
    " ",
};

// The arrowhead at the foot of the quench line, where holding begins.
void QuenchArrow(lk::Canvas& c, const Isotherm& iso, Steps& s)
{
    const int n = iso.quenchLimit;
    s.CurveY += static_cast<float>(iso.drop);
    const int tip = lk::Round(s.CurveY);
    int head = iso.drop;
    if (iso.arrow == Arrow::B) {
        // The drop itself is part of the line; the head has a fixed length.
        c.LineTo(n, tip);
        head = kHeadB;
    }
    s.CurveX = n + 1;
    lk::Line(c, n + 1, tip, n - 2, tip - head);
    lk::Line(c, n + 1, tip, n + 1, tip - head);
}

} // namespace

bool IsothermTick(lk::Canvas& c, const Isotherm& iso, Steps& s)
{
    c.Font.Height = 12;
    s.CurveY = kQuenchSlope * static_cast<float>(s.CurveX);
    c.Pen = {clIsotherm, 3};

    // Quench, one column per tick.
    if (s.CurveX < iso.quenchLimit) {
        c.LineTo(s.CurveX, lk::Round(s.CurveY));
        s.CurveX += 1;
    }
    if (s.CurveX == iso.quenchLimit)
        QuenchArrow(c, iso, s);
    // Holding at the isotherm's temperature, one column per tick (already in
    // the arrow's tick: for arrow A this draws the shaft down to the isotherm).
    if (s.CurveX > iso.quenchLimit) {
        s.CurveY = static_cast<float>(iso.row);
        s.CurveX += 1;
        c.LineTo(s.CurveX, iso.row);
    }

    const int x = s.CurveX, y = lk::Round(s.CurveY);
    for (const IsoDot& d : iso.dots) {
        if (d.column != x)
            continue;
        c.Pen = {clDotRim, 1};
        c.Brush = {d.fill};
        c.Ellipse(x + d.dx1, y + d.dy1, x + d.dx2, y + d.dy2);
    }

    if (x != iso.endColumn)
        return false;
    // The end: an arrowhead pointing along the time axis, and what has formed.
    c.Font.Color = lk::clBlack;
    c.Pen = {clIsotherm, 3};
    lk::Line(c, x, y, x - kEndHeadLength, y - kEndHeadHalfWidth);
    lk::Line(c, x, y, x - kEndHeadLength, y + kEndHeadHalfWidth);
    for (const ztucon::EndText& t : iso.endTexts)
        c.TextOut(x + t.dx, y + t.dy, t.text);
    return true;
}

lk::Rect OverlayBounds(const lk::PaintBox& haupt, const ztucon::Diagram& d)
{
    const ztucon::Frames f = ztucon::FramesFor(d, haupt.Width(), haupt.Height());
    const int drop = lk::Round(1.95 * f.DY); // from 1200 °C at the frame's top to about 815 °C
    const int left = haupt.Left() + f.ZX0;
    const int top = haupt.Top() + f.Y0 + drop;
    return {left, top, left + (f.ZX1 - f.ZX0 + 20), top + (f.Y1 - f.Y0 - drop)};
}

// ---------------------------------------------------------------- the window

IsothermWindow::IsothermWindow(const char* className, const Steel& steel)
    : LessonWindow(className, Lesson(steel.caption)), steel_(steel)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { ClearAll(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxLog.OnPaint = [this] { PlaceOverlay(); };
    Textjanein1.OnClick = [this] { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); };
    LschenNeu1.OnClick = [this] {
        ClearAll();
        Repaint();
    };
    lk::Timer* const timers[] = {&Timer20, &Timer330, &Timer530, &Timer670};
    for (int i = 0; i < 4; ++i) {
        items_[i]->OnClick = [this, i] { StartIsotherm(i); };
        timers[i]->OnTimer = [this, i] { IsothermStep(i); };
    }
}

void IsothermWindow::FormCreate()
{
    if (steel_.placesBoxAtCreate)
        PaintBoxHaupt.SetBounds(5, 5, 750, 500);
    else
        PaintBoxHaupt.SetBounds(Width() - 770, 0, 750, 500);
    PlaceOverlay();

    MemoErlaeuterung.SetBounds(0, 0, steel_.memoWidth, 350);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
    std::vector<std::string> lines(std::begin(kIntroduction), std::end(kIntroduction));
    lines.insert(lines.end(), steel_.explanation.begin(), steel_.explanation.end());
    lines.insert(lines.end(), std::begin(kQuenchParagraph), std::end(kQuenchParagraph));
    MemoErlaeuterung.SetLines(lines);
}

// Layout only: an isotherm being drawn goes on after a repaint, on the
// erased overlay.
void IsothermWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(Width() - 770, 0, 750, 500);
}

void IsothermWindow::PaintBoxHauptPaint()
{
    ztucon::PaintDiagram(PaintBoxHaupt, steel_.diagram);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const ztucon::Frames f = ztucon::FramesFor(steel_.diagram, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    c.Pen = {lk::hex(0x010000), 2};
    ztucon::DrawLines(c, steel_.lateLines, [&f](const ztucon::DiagramPoint& p) {
        return lk::Point{f.DecadeX(p.a), f.TemperatureY(p.t)};
    });
}

// The overlay only places itself over the ZTU frame; it draws nothing.
void IsothermWindow::PlaceOverlay()
{
    const lk::Rect r = ztuiso::OverlayBounds(PaintBoxHaupt, steel_.diagram);
    PaintBoxLog.SetBounds(r.left, r.top, r.width(), r.height());
}

// Starting (or restarting) an isotherm from the overlay's origin. Its item
// stays enabled until the isotherm is complete; the others wait.
void IsothermWindow::StartIsotherm(int i)
{
    Runs.Start(i);
    Step = {};
    PaintBoxLog.Canvas.MoveTo(0, 0);
}

void IsothermWindow::IsothermStep(int i)
{
    if (!IsothermTick(PaintBoxLog.Canvas, steel_.isotherms[static_cast<size_t>(i)], Step))
        return;
    items_[i]->SetEnabled(false);
    Runs.StopAll();
}

// "Löschen/Neu" and closing: every isotherm available again, none running.
void IsothermWindow::ClearAll() { Runs.EnableAll(); }

} // namespace phases::ztuiso
