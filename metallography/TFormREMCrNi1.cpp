#include "TFormREMCrNi1.h"

#include "common.h"

namespace metallography {

TFormREMCrNi1::TFormREMCrNi1() : lk::Form("TFormREMCrNi1") { OnCreate = [this] { FormCreate(); }; }

void TFormREMCrNi1::FormCreate()
{
    SetCaption("Austenitischer Chrom-Nickel-Stahl");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
