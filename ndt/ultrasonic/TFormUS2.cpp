// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormUS2.h"

namespace ndt {

namespace pe = pulseecho;

namespace {

// Where the middle pulse is parked once its echo has been received: far
// outside the canvas, so that its further moves draw nothing visible and the
// flaw steps no longer apply. Kept as full ints; the canvas clips.
constexpr int kParkedPulseX = -1000000;
constexpr int kParkedEchoX = 1000000;

// The rows passing beside the flaw to the back wall, and those hitting it.
std::array<int, 6> OuterRows(const std::array<int, 9>& r) { return {r[0], r[1], r[2], r[6], r[7], r[8]}; }
std::array<int, 3> MiddleRows(const std::array<int, 9>& r) { return {r[3], r[4], r[5]}; }

} // namespace

TFormUS2::TFormUS2()
    : PulseEchoWindow("TFormUS2", {"Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler",
                                   " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Prüfkörper mit Fehler ",
                                   14, 788})
{
}

void TFormUS2::StartRun() { Step = {StartValues(), sx(90), sx(325)}; }

void TFormUS2::PaintOverScene(lk::Canvas& c) { pe::DrawFlaw(*this, c); }

// One tick: the checks run in this order, each on the values the previous
// steps left.
void TFormUS2::Tick()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const auto outer = OuterRows(Step.RowY);
    const auto middle = MiddleRows(Step.RowY);

    // The outer rows travel to the back wall.
    SendStep(Step, outer);
    TransmitStep(Step);

    // The back-wall echo of the outer rows returns (label in the font as last set).
    if (Step.PulseX >= sx(490)) {
        c.TextOut(sx(370), sy(190), "  Rückwandecho  ");
        EchoStep(Step, outer);
    }

    // The back-wall echo has reached the probe: echo peak, and thickness and
    // flaw depth measured on the screen beside those on the workpiece.
    if (Step.EchoX <= sx(95)) {
        ReceiveEcho(Step);
        c.TextOut(sx(682), sy(430), " Ausgangssignal ");
        c.Font.Color = lk::clBlack;
        pe::DrawWorkpiece(*this, c); // wipes the dot traces
        c.Pen.Color = lk::clWhite;
        c.TextOut(sx(600), sy(180), " Werkstückdicke ");
        pe::DrawScreenThickness(*this, c);
        c.TextOut(sx(560), sy(205), " Fehlertiefe ");
        pe::DrawScreenBar(*this, c, 550, 674, 225);
        c.Pen.Color = lk::clBlack;
        pe::DrawThicknessDimension(*this, c);
        // The flaw depth on the workpiece: to the flaw's centre, with an end mark there.
        c.TextOut(sx(180), sy(225), " Fehlertiefe ");
        pe::DrawDimension(*this, c, 100, 327, 245);
        lk::Line(c, sx(327), sy(235), sx(327), sy(265));
        EndRun();
        pe::DrawFlaw(*this, c);
    }

    // The middle rows travel to the flaw; their trace runs from the flaw
    // signal's start without lengthening the time base.
    if (Step.FlawPulseX < sx(325)) {
        pe::MoveDots(*this, c, Step.FlawPulseX, +4, middle, Step.DotRadius);
        pe::DrawTrace(*this, c, 558, Step.TraceLength);
    }

    // The returning flaw echo's first frames cross the flaw: paint it again.
    if (sx(300) <= Step.FlawEchoX && Step.FlawEchoX < sx(320))
        pe::DrawFlaw(*this, c);

    // The flaw echo returns to the probe.
    if (Step.FlawPulseX >= sx(325)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(170), sy(190), "  Fehlerecho  ");
        pe::MoveDots(*this, c, Step.FlawEchoX, -4, middle, Step.DotRadius);
        pe::DrawTrace(*this, c, 558, Step.TraceLength);
    }

    // The flaw echo has reached the probe: flaw peak, lower than the back-wall
    // echo; the "Fehlerecho" label is wiped and the middle pulse parked.
    if (Step.FlawEchoX <= sx(95)) {
        pe::RepaintProbe(*this, c);
        c.Pen.Color = pe::clTrace;
        c.Pen.Width = sx(3);
        c.Polyline({{pe::TraceX(*this, 554, Step.TraceLength), sy(400)},
                    {pe::TraceX(*this, 556, Step.TraceLength), sy(300)},
                    {pe::TraceX(*this, 558, Step.TraceLength), sy(400)}});
        c.TextOut(sx(637), sy(430), " Fehler ");
        pe::DrawFlaw(*this, c);
        c.Brush.Color = pe::clWorkpiece;
        c.Pen.Color = pe::clWorkpiece;
        c.Rectangle(sx(150), sy(150), sx(300), sy(250));
        Step.FlawPulseX = kParkedPulseX;
        Step.FlawEchoX = kParkedEchoX;
    }
}

} // namespace ndt
