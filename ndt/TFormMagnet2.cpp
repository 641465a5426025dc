/*
 * Magnetic particle procedure window: creation colours and sizes it and places the paint box with
 * its corner at fixed pixels.
 */
#include "TFormMagnet2.h"

namespace ndt {

TFormMagnet2::TFormMagnet2() : lk::Form("TFormMagnet2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormMagnet2::FormCreate()
{
    SetCaption("Durchführung des Magnetpulververfahrens");
    SetColor(lk::hex(0x77BC00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(20, 10, sx(750), sy(502));
}

} // namespace ndt
