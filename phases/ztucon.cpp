// SPDX-License-Identifier: GPL-3.0-or-later
#include "ztucon.h"

#include "diagram.h"

#include <cmath>
#include <string>
#include <vector>

namespace phases::ztucon {

namespace {

constexpr lk::Color clCurve = lk::clBlue;          // the rate curves, and the result table
constexpr lk::Color clEquilibrium = lk::clPurple;  // the equilibrium curve, and the boxes naming the steel

// The steel corner of the metastable iron-carbon diagram, (% C, °C): the same
// in both windows, whose frames differ only in width.
constexpr DiagramPoint kAcm[] = {{2.06, 1146}, {1.8, 1200}}; // top of the austenite field at the eutectic
constexpr DiagramPoint kGS[] = {{0, 910}, {0.2, 840}, {0.4, 790}, {0.6, 756}, {0.7, 740}, {0.8, 724}};
constexpr DiagramPoint kSE[] = {{0.8, 722}, {1.0, 800}, {1.2, 870}, {1.4, 942}, {1.6, 1006}, {1.8, 1068}, {2.06, 1146}};
constexpr DiagramPoint kGPQ[] = {{0, 910}, {0.04, 722}, {0, 500}}; // ferrite field
constexpr DiagramLine kEkdLines[] = {kAcm, kGS, kSE, kGPQ};
// Horizontal lines that run from a point to the frame's right edge: the
// eutectoid line (723 °C) and the eutectic line (1147 °C).
constexpr DiagramPoint kToRightEdge[] = {{0.04, 722}, {2.06, 1146}};

// The temperature axis left of either frame: the title above the frame and
// the values every 200 °C from 1200 °C down, x relative to the frame's left
// edge. The two lowest values are white on the dark red.
constexpr ColouredText kTemperatureAxis[] = {
    {-5, 5, "Temperatur/°C", lk::clBlack}, {-33, 16, "1200", lk::clBlack}, {-30, 84, "1000", lk::clBlack},
    {-30, 152, " 800", lk::clBlack},       {-30, 220, " 600", lk::clYellow}, {-30, 288, " 400", lk::clWhite},
    {-30, 356, " 200", lk::clWhite},
};

// The eutectoid point's vertical, down to room temperature.
constexpr double kEutectoidCarbon = 0.8;
constexpr double kEutectoidT = 722;

template <typename ToX>
void DrawDiagramLine(lk::Canvas& c, DiagramLine line, const Frames& f, ToX toX)
{
    std::vector<lk::Point> pts;
    pts.reserve(line.size());
    for (const DiagramPoint& p : line)
        pts.push_back({toX(f, p.a), f.TemperatureY(p.t)});
    c.Polyline(pts);
}

void DrawDots(lk::Canvas& c, std::span<const Dot> dots, CurvePoint p)
{
    for (const Dot& d : dots) {
        if (d.column != p.x)
            continue;
        c.Pen = {clCurve, 1};
        c.Brush = {d.white ? lk::clWhite : lk::clBlack};
        c.Ellipse(p.x + d.dx1, lk::Round(p.y + d.dy1), p.x + d.dx2, lk::Round(p.y + d.dy2));
    }
}

double Linear(const Phase& ph, int x) { return ph.slope * (x - ph.x0) + ph.y0; }

std::vector<std::string> MemoLines(std::span<const char* const> lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace

float CoolingLaw(double c, int x)
{
    const long double exponent = std::log2(10.0L) * (x - 55) / 55.0L;
    return static_cast<float>(c * std::exp2(exponent));
}

int Frames::TemperatureY(double t) const { return lk::Round(Y1 - (t / 200) * DY); }
int Frames::DecadeX(double u) const { return lk::Round(ZX0 + u * ZDX); }
int Frames::CarbonX(double carbon) const { return lk::Round(EX0 + (carbon / 0.2) * EDX); }

Frames FramesFor(const Diagram& d, int W, int H)
{
    Frames f{};
    f.ZX0 = d.ztuLeft;
    f.ZX1 = W - d.ztuRightMargin;
    f.EX0 = 50;
    f.EX1 = W - d.ekdRightMargin;
    f.Y0 = 20;
    f.Y1 = H - 70;
    // 1200 °C in six steps of 200 °C, 0.1 s to 10^5 s in six decades, 2.2 % C in eleven steps of 0.2 %.
    f.DY = static_cast<float>((f.Y1 - f.Y0) / 6);
    f.ZDX = static_cast<float>((f.ZX1 - f.ZX0) / 6);
    f.EDX = static_cast<float>((f.EX1 - f.EX0) / 11);
    return f;
}

void PaintDiagram(lk::PaintBox& box, const Diagram& d)
{
    lk::Canvas& c = box.Canvas;
    const int W = box.Width(), H = box.Height();
    const Frames f = FramesFor(d, W, H);

    // Background, and the two gold frames: ZTU diagram right, iron-carbon
    // diagram left.
    DrawTimeTemperatureBackground(c, W, H);
    DrawGoldFrame(c, f.ZX0, f.Y0, f.ZX1, f.Y1);
    DrawGoldFrame(c, f.EX0, f.Y0, f.EX1, f.Y1);

    // Dotted grids: every 200 °C in both frames, every time decade in the ZTU
    // frame, every 0.2 % carbon in the iron-carbon frame.
    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    // The rows of one frame, then its columns from `first` to `last`.
    auto grid = [&c, &f](int x0, int x1, float dx, int first, int last) {
        for (int k = 1; k <= 5; ++k) {
            const int y = lk::Round(f.Y1 - k * f.DY);
            lk::Line(c, x0, y, x1, y);
        }
        for (int k = first; k <= last; ++k) {
            const int x = lk::Round(x0 + k * dx);
            lk::Line(c, x, f.Y0, x, f.Y1);
        }
    };
    grid(f.ZX0, f.ZX1, f.ZDX, 0, 5);
    grid(f.EX0, f.EX1, f.EDX, 1, 10);

    // Axis labels: temperature left of the ZTU frame and of the iron-carbon
    // frame, then time and carbon.
    for (const int left : {f.ZX0, f.EX0}) {
        for (const ColouredText& t : kTemperatureAxis) {
            c.Font.Color = t.colour;
            c.TextOut(left + t.x, t.y, t.text);
        }
    }
    for (const ColouredText& t : d.axisLabels) {
        c.Font.Color = t.colour;
        c.TextOut(t.x, t.y, t.text);
    }

    // Iron-carbon diagram: the eutectoid vertical thin, the phase boundaries thick.
    c.Pen.Color = clNearBlack;
    c.Pen.Style = lk::psSolid;
    lk::Line(c, f.CarbonX(kEutectoidCarbon), f.TemperatureY(kEutectoidT), f.CarbonX(kEutectoidCarbon),
             f.TemperatureY(0));
    c.Pen.Width = 2;
    for (const DiagramPoint& p : kToRightEdge)
        lk::Line(c, f.CarbonX(p.a), f.TemperatureY(p.t), f.EX1, f.TemperatureY(p.t));
    for (DiagramLine line : kEkdLines)
        DrawDiagramLine(c, line, f, [](const Frames& fr, double a) { return fr.CarbonX(a); });
    c.Font.Color = clNearBlack;
    lk::Texts(c, d.ekdTexts);

    // ZTU diagram: transformation start and end lines, martensite start line.
    for (DiagramLine line : d.ztuLines)
        DrawDiagramLine(c, line, f, [](const Frames& fr, double u) { return fr.DecadeX(u); });
    lk::Texts(c, d.regionLabels);

    // The box naming the steel, on the iron-carbon diagram.
    c.Pen = {lk::clBlack, 1};
    c.Brush = {clEquilibrium};
    c.Rectangle(d.alloyBox.x1, d.alloyBox.y1, d.alloyBox.x2, d.alloyBox.y2);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, d.alloyBoxTexts);

    // The alloy's carbon content and its critical temperatures, dashed.
    c.Pen.Style = lk::psDash;
    lk::Lines(c, d.alloyLines);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, d.alloyLabels);
}

lk::Rect OverlayBounds(const lk::PaintBox& haupt, const Diagram& d)
{
    const Frames f = FramesFor(d, haupt.Width(), haupt.Height());
    const int drop = lk::Round(2 * f.DY); // from 1200 °C at the frame's top down to 800 °C
    const int left = haupt.Left() + f.ZX0;
    const int top = haupt.Top() + f.Y0 + drop;
    return {left, top, left + (f.ZX1 - f.ZX0 + 20), top + (f.Y1 - f.Y0 - drop)};
}

// ---------------------------------------------------------------- curve commands

CurveCommands::CurveCommands(std::array<lk::MenuItem*, 6> items, std::array<lk::Timer*, 6> timers)
    : items_(items), timers_(timers)
{
}

void CurveCommands::Start(int i)
{
    for (int j = 0; j < 6; ++j) {
        if (j != i && items_[j]->Enabled()) {
            items_[j]->SetEnabled(false);
            blocked_[j] = true;
        }
    }
    timers_[i]->SetEnabled(true);
    items_[i]->SetEnabled(false);
}

void CurveCommands::Finish(int i)
{
    timers_[i]->SetEnabled(false);
    StopAll();
}

void CurveCommands::StopAll()
{
    for (int j = 0; j < 6; ++j) {
        timers_[j]->SetEnabled(false);
        if (blocked_[j])
            items_[j]->SetEnabled(true);
        blocked_[j] = false;
    }
}

void CurveCommands::EnableAll()
{
    for (int j = 0; j < 6; ++j) {
        timers_[j]->SetEnabled(false);
        items_[j]->SetEnabled(true);
        blocked_[j] = false;
    }
}

// ---------------------------------------------------------------- curve ticks

void StartCurve(lk::PaintBox& overlay, CurvePoint p)
{
    p.x = 0;
    p.y = 0;
    overlay.Canvas.MoveTo(0, 0);
}

bool RateTick(lk::PaintBox& overlay, const Curve& curve, CurvePoint p)
{
    return CurveTick(overlay, curve, p, {clCurve, 3, clCurve});
}

bool CurveTick(lk::PaintBox& overlay, const Curve& curve, CurvePoint p, const CurveLook& look)
{
    lk::Canvas& c = overlay.Canvas;
    p.y = CoolingLaw(curve.c, p.x);
    c.Pen = {look.pen, look.width};
    c.Brush = {look.brush};
    c.Font.Color = lk::clBlack;

    // Each phase sees CurveX as the phases before it left it, so at a phase
    // boundary one tick draws two segments.
    for (const Phase& ph : curve.phases) {
        if (!(ph.lo < p.x && p.x <= ph.hi))
            continue;
        switch (ph.kind) {
        case PhaseKind::Law:
            c.LineTo(p.x, lk::Round(p.y + ph.offset));
            p.x += ph.step;
            break;
        case PhaseKind::DrawThenStep:
            p.y = static_cast<float>(Linear(ph, p.x));
            c.LineTo(p.x, lk::Round(p.y));
            p.x += ph.step;
            break;
        case PhaseKind::StepThenDraw:
            p.x += ph.step;
            p.y = static_cast<float>(Linear(ph, p.x));
            c.LineTo(p.x, lk::Round(p.y));
            break;
        }
    }

    DrawDots(c, curve.dots, p);

    if (p.y > curve.endBelow) {
        c.Font.Height = 12;
        c.Font.Color = lk::clBlack;
        for (const EndText& t : curve.endTexts)
            c.TextOut(p.x + t.dx, lk::Round(p.y + t.dy), t.text);
        return true;
    }
    return false;
}

bool EquilibriumTick(lk::PaintBox& haupt, lk::PaintBox& overlay, const Equilibrium& eq, CurvePoint p)
{
    lk::Canvas& m = haupt.Canvas;
    m.Pen.Width = 1;
    if (p.x == 0) {
        // First tick: A(3) and A(1) carried across into the ZTU diagram, and
        // the box saying what the purple curve stands for.
        m.Pen.Color = lk::clBlack;
        m.Pen.Style = lk::psDash;
        lk::Lines(m, eq.criticalLines);
        m.Pen.Color = clEquilibrium;
        m.Brush = {clEquilibrium};
        m.Font.Color = lk::clWhite;
        m.Rectangle(eq.box.x1, eq.box.y1, eq.box.x2, eq.box.y2);
        lk::Texts(m, eq.boxTexts);
    }

    lk::Canvas& c = overlay.Canvas;
    p.y = CoolingLaw(eq.c, p.x);
    c.Pen = {clEquilibrium, 3};
    if (p.x < overlay.Width()) {
        c.LineTo(p.x, lk::Round(p.y));
        p.x += 2;
    }

    DrawDots(c, eq.dots, p);

    if (p.x >= overlay.Width() - 20 || p.y > overlay.Height()) {
        // The fractions of the lever rule at room temperature.
        m.Font.Color = lk::clBlack;
        lk::Texts(m, eq.fractions);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the window

CoolingWindow::CoolingWindow(const char* className, const Steel& steel, const CommandNames& rate2,
                             const CommandNames& rate3)
    : lk::Form(className),
      VRate2(this, rate2.item, rate2.caption),
      VRate3(this, rate3.item, rate3.caption),
      TimerRate2(this, rate2.timer, 50),
      TimerRate3(this, rate3.timer, 50),
      steel_(steel)
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintDiagram(PaintBoxHaupt, steel_.diagram); };
    PaintBoxLog.OnPaint = [this] { PaintBoxLogPaint(); };
    Text.OnClick = [this] { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); };
    TabelleGefgebestandteilejanein1.OnClick = [this] { MemoT.SetVisible(!MemoT.Visible()); };
    Ende1.OnClick = [this] { Close(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };

    lk::MenuItem* const items[] = {&VGleich, &V004, &VRate2, &VRate3, &V60, &V600};
    lk::Timer* const timers[] = {&TimerGleich, &Timer004, &TimerRate2, &TimerRate3, &Timer60, &Timer600};
    for (int i = 0; i < 6; ++i)
        items[i]->OnClick = [this, i] { StartCurve(i); };
    TimerGleich.OnTimer = [this] { EquilibriumStep(); };
    for (int i = 1; i < 6; ++i)
        timers[i]->OnTimer = [this, i] { RateStep(i); };
}

void CoolingWindow::FormCreate()
{
    // The lesson frame: caption, colour, size, border.
    const lk::Frame frame = Lesson(steel_.caption);
    SetCaption(frame.Caption);
    SetColor(frame.Colour);
    SizeCentred(frame.Width, frame.Height);
    SetBorder(frame.Border); // fixes the size just set
    SetFont({"Helvetica", 12, false, lk::clBlack});
    if (steel_.maximised) {
        // The window lays itself out by its width and height, so from the
        // first paint on they are the screen's.
        SetWindowState(lk::wsMaximized);
        SetBounds(0, 0, lk::Screen::Width(), lk::Screen::Height());
    }

    PaintBoxHaupt.SetBounds(Width() - 770, 0, 750, 500);
    const lk::Rect overlay = OverlayBounds(PaintBoxHaupt, steel_.diagram);
    PaintBoxLog.SetBounds(overlay.left, overlay.top, overlay.width(), overlay.height());

    MemoErlaeuterung.SetBounds(0, 0, 385, 460);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"Helvetica", steel_.explanationFontHeight, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetLines(MemoLines(steel_.explanation));

    MemoT.SetBounds(0, steel_.tableTop, 385, 97);
    MemoT.SetBorder(false);
    MemoT.SetColor(clCurve);
    MemoT.SetFont({"Helvetica", 11, false, lk::clWhite});
    MemoT.SetReadOnly(true);
    MemoT.SetWordWrap(false);
    MemoT.SetScrollBars(lk::ssNone);
    MemoT.SetLines(MemoLines(steel_.table));
}

// Layout follows the window; any repaint ends a trace, since the curves drawn
// so far vanish with it.
void CoolingWindow::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(Width() - 770, 0, 750, 500);
    MemoT.SetTop(Height() - steel_.tableBottomMargin);
    if (steel_.repaintEnablesAll)
        Curves.EnableAll();
    else
        Curves.StopAll();
}

void CoolingWindow::FormClose()
{
    Curves.EnableAll();
    Cleared();
}

// The overlay only places itself over the ZTU frame; it draws nothing, so a
// repaint wipes every traced curve.
void CoolingWindow::PaintBoxLogPaint()
{
    const lk::Rect r = OverlayBounds(PaintBoxHaupt, steel_.diagram);
    PaintBoxLog.SetBounds(r.left, r.top, r.width(), r.height());
}

void CoolingWindow::LschenNeu1Click()
{
    Curves.EnableAll();
    Cleared();
    Repaint();
}

// Starting a curve: its timer on, its command off (the others blocked while
// it runs); a rate curve brings the result table up.
void CoolingWindow::StartCurve(int i)
{
    Curves.Start(i);
    if (i != kGleich)
        MemoT.SetVisible(true);
    ztucon::StartCurve(PaintBoxLog, Point());
}

void CoolingWindow::EquilibriumStep()
{
    if (EquilibriumTick(PaintBoxHaupt, PaintBoxLog, steel_.equilibrium, Point()))
        Curves.Finish(kGleich);
}

void CoolingWindow::RateStep(int i)
{
    if (!RateTick(PaintBoxLog, steel_.rates[static_cast<size_t>(i - 1)], Point()))
        return;
    Curves.Finish(i);
    RateEnded(i);
}

// ---------------------------------------------------------------- parts for other designs

void DrawTemperatureAxis(lk::Canvas& c, int left)
{
    for (const ColouredText& t : kTemperatureAxis) {
        c.Font.Color = t.colour;
        c.TextOut(left + t.x, t.y, t.text);
    }
}

void DrawZtuLines(lk::Canvas& c, const Frames& f, std::span<const DiagramLine> lines)
{
    for (DiagramLine line : lines)
        DrawDiagramLine(c, line, f, [](const Frames& fr, double u) { return fr.DecadeX(u); });
}

} // namespace phases::ztucon
