/*
 * On creation, gives the window the chromium-nickel steel caption and the clMetallo colour, sizes
 * it with SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormLMCrNi1.h"

#include "common.h"

namespace metallography {

TFormLMCrNi1::TFormLMCrNi1() : lk::Form("TFormLMCrNi1") { OnCreate = [this] { FormCreate(); }; }

void TFormLMCrNi1::FormCreate()
{
    SetCaption("Austenitischer Chrom-Nickel-Stahl");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
