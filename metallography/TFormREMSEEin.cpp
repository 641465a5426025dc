/*
 * The constructor defers setup to FormCreate: caption, violet clMetallo background, capped
 * full-screen size and a tool-window border.
 */
#include "TFormREMSEEin.h"

#include "common.h"

namespace metallography {

TFormREMSEEin::TFormREMSEEin() : lk::Form("TFormREMSEEin") { OnCreate = [this] { FormCreate(); }; }

void TFormREMSEEin::FormCreate()
{
    SetCaption("Rasterelektronenmikroskopie: Sekundärelektronendetektor");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
