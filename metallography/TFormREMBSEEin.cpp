/*
 * On creation FormCreate sets this lesson's caption, the shared violet background, a capped
 * full-screen size and a tool-window frame.
 */
#include "TFormREMBSEEin.h"

#include "common.h"

namespace metallography {

TFormREMBSEEin::TFormREMBSEEin() : lk::Form("TFormREMBSEEin") { OnCreate = [this] { FormCreate(); }; }

void TFormREMBSEEin::FormCreate()
{
    SetCaption("Rasterelektronenmikroskopie: Rückstreuelektronendetektor");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
