/*
 * On creation, gives the window the light-microscopy introduction caption and the clMetallo
 * colour, sizes it with SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormLMEin.h"

#include "common.h"

namespace metallography {

TFormLMEin::TFormLMEin() : lk::Form("TFormLMEin") { OnCreate = [this] { FormCreate(); }; }

void TFormLMEin::FormCreate()
{
    SetCaption("Lichtmikroskopie: Möglichkeiten und Probenpräparation");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
