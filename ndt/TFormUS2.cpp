#include "TFormUS2.h"

namespace ndt {

TFormUS2::TFormUS2() : lk::Form("TFormUS2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormUS2::FormCreate()
{
    SetCaption("Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler");
    SetColor(lk::hex(0xAAFF7F));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(788), sy(500));
}

} // namespace ndt
