/*
 * Schematic X-ray window: creation colours and sizes it and places a 575 by 500 design-unit paint
 * box whose corner is scaled too.
 */
#include "TFormRoentgen1.h"

namespace ndt {

TFormRoentgen1::TFormRoentgen1() : lk::Form("TFormRoentgen1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormRoentgen1::FormCreate()
{
    SetCaption("Durchstrahlung mit Röntgenstrahlen (schematisch)");
    SetColor(lk::hex(0xAAFF7F));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(sx(20), sy(10), sx(575), sy(500));
}

} // namespace ndt
