/*
 * Wavelength range window: creation colours it, sizes it with SizeUncappedFullScreen rather than
 * the capped call the other lessons here use, and places the paint box at fixed 5, 5 pixels.
 */
#include "TFormRoentgenA.h"

namespace ndt {

TFormRoentgenA::TFormRoentgenA() : lk::Form("TFormRoentgenA")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormRoentgenA::FormCreate()
{
    SetCaption("Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden");
    SetColor(lk::hex(0x00AA00));
    SizeUncappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(5, 5, sx(780), sy(500));
}

} // namespace ndt
