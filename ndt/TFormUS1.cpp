#include "TFormUS1.h"

namespace ndt {

TFormUS1::TFormUS1() : lk::Form("TFormUS1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormUS1::FormCreate()
{
    SetCaption("Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler");
    SetColor(lk::hex(0xAAFF7F));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(780), sy(500));
}

} // namespace ndt
