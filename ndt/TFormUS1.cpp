#include "TFormUS1.h"

#include "pulseecho.h"

namespace ndt {

namespace pe = pulseecho;

namespace {

// Step state of the animation, in pixels.
int DotRadius;
std::array<int, 9> RowY;
int PulseX;
int EchoX;
int TraceLength;

// The values every run starts from (positions scaled to the window).
void SetStartValues(const lk::Form& f)
{
    DotRadius = f.sx(5);
    for (int i = 0; i < 9; ++i)
        RowY[static_cast<size_t>(i)] = f.sy(220 + 20 * i);
    PulseX = f.sx(90);
    EchoX = f.sx(490);
    TraceLength = 0;
}

} // namespace

TFormUS1::Steps TFormUS1::StepState() { return {DotRadius, RowY, PulseX, EchoX, TraceLength}; }

TFormUS1::TFormUS1() : lk::Form("TFormUS1")
{
    // Program start: nothing computed yet; activation sets the start values.
    DotRadius = 0;
    RowY = {};
    PulseX = EchoX = TraceLength = 0;

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    NeuerImpuls1.OnClick = [this] { NeuerImpuls1Click(); };
    TimerImpuls.OnTimer = [this] { TimerImpulsTimer(); };
}

void TFormUS1::FormCreate()
{
    SetCaption("Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler");
    SetColor(pe::clLessonWindow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(780), sy(500));
}

void TFormUS1::FormActivate() { SetStartValues(*this); }

void TFormUS1::FormClose()
{
    SetStartValues(*this);
    NeuerImpuls1.SetEnabled(true);
    TimerImpuls.SetEnabled(false);
}

void TFormUS1::PaintBoxHauptPaint()
{
    pe::DrawStaticScene(*this, PaintBoxHaupt.Canvas,
                        " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Fehlerfreier Prüfkörper ", sx(18));
}

void TFormUS1::NeuerImpuls1Click()
{
    Repaint(); // wipes the previous run
    SetStartValues(*this);
    TimerImpuls.SetEnabled(true);
}

// One tick: the checks run in this order, each on the values the previous
// steps left.
void TFormUS1::TimerImpulsTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // The pulse travels to the back wall. Its first move inverts a column over
    // the probe, which the probe repaint below covers again.
    if (PulseX < sx(490)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(1), sy(138), "sendet Impuls");
        pe::MoveDots(*this, c, PulseX, +4, RowY, DotRadius);
        pe::DrawTimeBase(*this, c, TraceLength);
    }

    // The pulse has just left the probe (three ticks): transmitted signal.
    if (sx(100) < PulseX && PulseX <= sx(110)) {
        pe::RepaintProbe(*this, c);
        pe::DrawTransmittedSignal(*this, c);
        c.TextOut(sx(510), sy(430), " Eingangssignal ");
        NeuerImpuls1.SetEnabled(false);
    }

    // The echo returns. Its first erasing draw at the back wall removes the
    // outgoing column, which stopped exactly there.
    if (PulseX >= sx(490)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(1), sy(170), "empfängt Echo");
        pe::MoveDots(*this, c, EchoX, -4, RowY, DotRadius);
        pe::DrawTimeBase(*this, c, TraceLength);
    }

    // The echo has reached the probe: echo peak, and the thickness measured on
    // the screen beside the one on the workpiece.
    if (EchoX <= sx(95)) {
        pe::RepaintProbe(*this, c); // covers the last echo dots
        pe::DrawEchoPeak(*this, c, TraceLength);
        c.Font.Color = lk::clBlack;
        c.TextOut(sx(690), sy(430), " Ausgangssignal ");
        pe::DrawWorkpiece(*this, c); // wipes the dot traces
        c.TextOut(sx(610), sy(180), " Werkstückdicke ");
        c.Pen.Color = lk::clWhite;
        pe::DrawScreenThickness(*this, c);
        pe::DrawThicknessDimension(*this, c);
        NeuerImpuls1.SetEnabled(true);
        TimerImpuls.SetEnabled(false);
    }
}

} // namespace ndt
