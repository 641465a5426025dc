#include "TFormZFWP.h"

namespace ndt {

TFormZFWP::TFormZFWP() : lk::Form("TFormZFWP")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZFWP::FormCreate()
{
    SetCaption("Einleitung zur zerstörungsfreien Werkstoffprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(25, 20, sx(755), sy(460));
}

} // namespace ndt
