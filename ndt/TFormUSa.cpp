#include "TFormUSa.h"

namespace ndt {

TFormUSa::TFormUSa() : lk::Form("TFormUSa")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormUSa::FormCreate()
{
    SetCaption("Allgemeines zur Ultraschallprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(sx(20), sy(5), sx(755), sy(505));
}

} // namespace ndt
