/*
 * On creation FormCreate sets caption, the violet clMetallo, capped full-screen size and
 * tool-window border.
 */
#include "TFormREMEin.h"

#include "common.h"

namespace metallography {

TFormREMEin::TFormREMEin() : lk::Form("TFormREMEin") { OnCreate = [this] { FormCreate(); }; }

void TFormREMEin::FormCreate()
{
    SetCaption("Einleitung zur Rasterelektronenmikroskopie");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
