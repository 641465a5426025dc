/*
 * The constructor hooks FormCreate, which sets caption, clMetallo colour, capped full-screen size
 * and tool-window border.
 */
#include "TFormREMEDX.h"

#include "common.h"

namespace metallography {

TFormREMEDX::TFormREMEDX() : lk::Form("TFormREMEDX") { OnCreate = [this] { FormCreate(); }; }

void TFormREMEDX::FormCreate()
{
    SetCaption("Mikrobereichsanalyse mittels EDX und WDX");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
