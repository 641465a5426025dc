#include "TFormREMWechsel.h"

#include "common.h"

namespace metallography {

TFormREMWechsel::TFormREMWechsel() : lk::Form("TFormREMWechsel") { OnCreate = [this] { FormCreate(); }; }

void TFormREMWechsel::FormCreate()
{
    SetCaption("Wechselwirkungen zwischen Primärelektronenstrahl und Probe");
    SetColor(clMetallo);
    // The scheme draws in plain pixels: the factors the rule computes stay unused.
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
