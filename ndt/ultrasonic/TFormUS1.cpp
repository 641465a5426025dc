// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormUS1.h"

namespace ndt {

namespace pe = pulseecho;

TFormUS1::TFormUS1()
    : PulseEchoWindow("TFormUS1", {"Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler",
                                   " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Fehlerfreier Prüfkörper ",
                                   18, 780})
{
}

void TFormUS1::StartRun() { Step = StartValues(); }

// One tick: the checks run in this order, each on the values the previous
// steps left.
void TFormUS1::Tick()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // The pulse travels to the back wall. Its first move inverts a column over
    // the probe, which the probe repaint covers again.
    SendStep(Step, Step.RowY);
    TransmitStep(Step);

    // The echo returns. Its first erasing draw at the back wall removes the
    // outgoing column, which stopped exactly there.
    if (Step.PulseX >= sx(490)) {
        c.Font.Color = lk::clBlue;
        c.TextOut(sx(1), sy(170), "empfängt Echo");
        EchoStep(Step, Step.RowY);
    }

    // The echo has reached the probe (the repaint covers the last echo dots):
    // echo peak, and the thickness measured on the screen beside the one on
    // the workpiece.
    if (Step.EchoX <= sx(95)) {
        ReceiveEcho(Step);
        c.Font.Color = lk::clBlack;
        c.TextOut(sx(690), sy(430), " Ausgangssignal ");
        pe::DrawWorkpiece(*this, c); // wipes the dot traces
        c.TextOut(sx(610), sy(180), " Werkstückdicke ");
        c.Pen.Color = lk::clWhite;
        pe::DrawScreenThickness(*this, c);
        pe::DrawThicknessDimension(*this, c);
        EndRun();
    }
}

} // namespace ndt
