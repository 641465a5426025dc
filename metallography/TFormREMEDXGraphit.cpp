/*
 * FormCreate, hooked to OnCreate, applies caption, violet background, capped full-screen size and
 * tool-window frame to this lesson window.
 */
#include "TFormREMEDXGraphit.h"

#include "common.h"

namespace metallography {

TFormREMEDXGraphit::TFormREMEDXGraphit() : lk::Form("TFormREMEDXGraphit") { OnCreate = [this] { FormCreate(); }; }

void TFormREMEDXGraphit::FormCreate()
{
    SetCaption("EDX-Spektrum: Gusseisen");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
