/*
 * On creation, FormCreate sets the caption, the shared violet, a capped full-screen size and a
 * tool-window frame for this lesson window.
 */
#include "TFormMakroSt1.h"

#include "common.h"

namespace metallography {

TFormMakroSt1::TFormMakroSt1() : lk::Form("TFormMakroSt1") { OnCreate = [this] { FormCreate(); }; }

void TFormMakroSt1::FormCreate()
{
    SetCaption("Korrosion an einem unlegierten Stahl");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
