/*
 * Penetrant testing procedure window: creation colours and sizes it and places the paint box with
 * its corner at fixed pixels.
 */
#include "TFormFarbe2.h"

namespace ndt {

TFormFarbe2::TFormFarbe2() : lk::Form("TFormFarbe2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormFarbe2::FormCreate()
{
    SetCaption("Durchführung des Farbeindringverfahrens");
    SetColor(lk::hex(0x77BC00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(20, 10, sx(750), sy(502));
}

} // namespace ndt
