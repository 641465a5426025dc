/*
 * On creation, gives the window the caption on the limits of light microscopy and the clMetallo
 * colour, sizes it with SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormLMEin2.h"

#include "common.h"

namespace metallography {

TFormLMEin2::TFormLMEin2() : lk::Form("TFormLMEin2") { OnCreate = [this] { FormCreate(); }; }

void TFormLMEin2::FormCreate()
{
    SetCaption("Lichtmikroskopie: Grenzen der Lichtmikroskopie");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
