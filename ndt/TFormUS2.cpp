#include "TFormUS2.h"

#include "pulseecho.h"

namespace ndt {

namespace pe = pulseecho;

namespace {

// Step state of the animation, in pixels.
int DotRadius;
std::array<int, 9> RowY;
int PulseX;
int EchoX;
int FlawPulseX;
int FlawEchoX;
int TraceLength;

// Where the middle pulse is parked once its echo has been received: far
// outside the canvas, so that its further moves draw nothing visible and the
// flaw steps no longer apply. Kept as full ints; the canvas clips.
constexpr int kParkedPulseX = -1000000;
constexpr int kParkedEchoX = 1000000;

// The values every run starts from (positions scaled to the window).
void SetStartValues(const lk::Form& f)
{
    DotRadius = f.sx(5);
    for (int i = 0; i < 9; ++i)
        RowY[static_cast<size_t>(i)] = f.sy(220 + 20 * i);
    PulseX = f.sx(90);
    EchoX = f.sx(490);
    FlawPulseX = f.sx(90);
    FlawEchoX = f.sx(325);
    TraceLength = 0;
}

// Depth of the flaw measured on the screen (bar with end marks) and on the
// workpiece (dimension line to the flaw's centre, with arrowheads).
constexpr pe::Line kScreenFlawDepth[] = {
    {550, 225, 674, 225},
    {550, 215, 550, 235},
    {674, 215, 674, 235},
};
constexpr pe::Line kFlawDepthDimension[] = {
    {100, 245, 327, 245},
    {327, 235, 327, 265}, // end mark at the flaw's centre
    {100, 245, 115, 248}, {100, 245, 115, 242},
    {327, 245, 312, 248}, {327, 245, 312, 242},
};

// The rows passing beside the flaw to the back wall, and those hitting it.
std::array<int, 6> OuterRows() { return {RowY[0], RowY[1], RowY[2], RowY[6], RowY[7], RowY[8]}; }
std::array<int, 3> MiddleRows() { return {RowY[3], RowY[4], RowY[5]}; }

} // namespace

TFormUS2::Steps TFormUS2::StepState() { return {DotRadius, RowY, PulseX, EchoX, FlawPulseX, FlawEchoX, TraceLength}; }

TFormUS2::TFormUS2() : lk::Form("TFormUS2")
{
    // Program start: nothing computed yet; activation sets the start values.
    DotRadius = 0;
    RowY = {};
    PulseX = EchoX = FlawPulseX = FlawEchoX = TraceLength = 0;

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    NeuerImpuls1.OnClick = [this] { NeuerImpuls1Click(); };
    TimerImpuls.OnTimer = [this] { TimerImpulsTimer(); };
}

void TFormUS2::FormCreate()
{
    SetCaption("Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler");
    SetColor(pe::clLessonWindow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(788), sy(500));
}

void TFormUS2::FormActivate() { SetStartValues(*this); }

void TFormUS2::FormClose()
{
    SetStartValues(*this);
    NeuerImpuls1.SetEnabled(true);
    TimerImpuls.SetEnabled(false);
}

void TFormUS2::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    pe::DrawStaticScene(*this, c, " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Prüfkörper mit Fehler ", sx(14));
    pe::DrawFlaw(*this, c);
}

void TFormUS2::NeuerImpuls1Click()
{
    Repaint(); // wipes the previous run
    SetStartValues(*this);
    TimerImpuls.SetEnabled(true);
}

// One tick: the checks run in this order, each on the values the previous
// steps left.
void TFormUS2::TimerImpulsTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const auto outer = OuterRows();
    const auto middle = MiddleRows();

    // The outer rows travel to the back wall.
    if (PulseX < sx(490)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(1), sy(138), "sendet Impuls");
        pe::MoveDots(*this, c, PulseX, +4, outer, DotRadius);
        pe::DrawTimeBase(*this, c, TraceLength);
    }

    // The pulse has just left the probe (three ticks): transmitted signal.
    if (sx(100) < PulseX && PulseX <= sx(110)) {
        pe::RepaintProbe(*this, c);
        pe::DrawTransmittedSignal(*this, c);
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(510), sy(430), " Eingangssignal ");
        NeuerImpuls1.SetEnabled(false);
    }

    // The back-wall echo of the outer rows returns (label in the font as last set).
    if (PulseX >= sx(490)) {
        c.TextOut(sx(370), sy(190), "  Rückwandecho  ");
        pe::MoveDots(*this, c, EchoX, -4, outer, DotRadius);
        pe::DrawTimeBase(*this, c, TraceLength);
    }

    // The back-wall echo has reached the probe: echo peak, and thickness and
    // flaw depth measured on the screen beside those on the workpiece.
    if (EchoX <= sx(95)) {
        pe::RepaintProbe(*this, c);
        pe::DrawEchoPeak(*this, c, TraceLength);
        c.TextOut(sx(682), sy(430), " Ausgangssignal ");
        c.Font.Color = lk::clBlack;
        pe::DrawWorkpiece(*this, c); // wipes the dot traces
        c.Pen.Color = lk::clWhite;
        c.TextOut(sx(600), sy(180), " Werkstückdicke ");
        pe::DrawScreenThickness(*this, c);
        c.TextOut(sx(560), sy(205), " Fehlertiefe ");
        pe::DrawLines(*this, c, kScreenFlawDepth);
        c.Pen.Color = lk::clBlack;
        pe::DrawThicknessDimension(*this, c);
        c.TextOut(sx(180), sy(225), " Fehlertiefe ");
        pe::DrawLines(*this, c, kFlawDepthDimension);
        NeuerImpuls1.SetEnabled(true);
        TimerImpuls.SetEnabled(false);
        pe::DrawFlaw(*this, c);
    }

    // The middle rows travel to the flaw; their trace runs from the flaw
    // signal's start without lengthening the time base.
    if (FlawPulseX < sx(325)) {
        pe::MoveDots(*this, c, FlawPulseX, +4, middle, DotRadius);
        pe::DrawTrace(*this, c, 558, TraceLength);
    }

    // The returning flaw echo's first frames cross the flaw: paint it again.
    if (sx(300) <= FlawEchoX && FlawEchoX < sx(320))
        pe::DrawFlaw(*this, c);

    // The flaw echo returns to the probe.
    if (FlawPulseX >= sx(325)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(170), sy(190), "  Fehlerecho  ");
        pe::MoveDots(*this, c, FlawEchoX, -4, middle, DotRadius);
        pe::DrawTrace(*this, c, 558, TraceLength);
    }

    // The flaw echo has reached the probe: flaw peak, lower than the back-wall
    // echo; the "Fehlerecho" label is wiped and the middle pulse parked.
    if (FlawEchoX <= sx(95)) {
        pe::RepaintProbe(*this, c);
        c.Pen.Color = pe::clTrace;
        c.Pen.Width = sx(3);
        c.Polyline({{pe::TraceX(*this, 554, TraceLength), sy(400)},
                    {pe::TraceX(*this, 556, TraceLength), sy(300)},
                    {pe::TraceX(*this, 558, TraceLength), sy(400)}});
        c.TextOut(sx(637), sy(430), " Fehler ");
        pe::DrawFlaw(*this, c);
        c.Brush.Color = pe::clWorkpiece;
        c.Pen.Color = pe::clWorkpiece;
        c.Rectangle(sx(150), sy(150), sx(300), sy(250));
        FlawPulseX = kParkedPulseX;
        FlawEchoX = kParkedEchoX;
    }
}

} // namespace ndt
