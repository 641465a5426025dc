#include "TFormFarbe1.h"

namespace ndt {

TFormFarbe1::TFormFarbe1() : lk::Form("TFormFarbe1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormFarbe1::FormCreate()
{
    SetCaption("Allgemeines zum Farbeindringverfahren");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(sx(20), sy(40), sx(750), sy(440));
}

} // namespace ndt
