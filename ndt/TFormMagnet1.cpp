#include "TFormMagnet1.h"

namespace ndt {

TFormMagnet1::TFormMagnet1() : lk::Form("TFormMagnet1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormMagnet1::FormCreate()
{
    SetCaption("Allgemeines zur Magnetpulverprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(sx(20), sy(40), sx(750), sy(400));
}

} // namespace ndt
