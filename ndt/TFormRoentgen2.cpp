#include "TFormRoentgen2.h"

namespace ndt {

TFormRoentgen2::TFormRoentgen2() : lk::Form("TFormRoentgen2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormRoentgen2::FormCreate()
{
    SetCaption("Allgemeines zur Röntgenprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(25, 20, sx(755), sy(460));
}

} // namespace ndt
