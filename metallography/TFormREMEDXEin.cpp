/*
 * Setup happens in FormCreate on creation: caption, the program's violet, capped full-screen
 * sizing and a tool-window border.
 */
#include "TFormREMEDXEin.h"

#include "common.h"

namespace metallography {

TFormREMEDXEin::TFormREMEDXEin() : lk::Form("TFormREMEDXEin") { OnCreate = [this] { FormCreate(); }; }

void TFormREMEDXEin::FormCreate()
{
    SetCaption("Mikrobereichsanalyse mittels Spektroskopie");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
