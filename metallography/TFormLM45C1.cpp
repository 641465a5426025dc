/*
 * On creation, gives the window the CK 45 caption and the clMetallo colour, sizes it with
 * SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormLM45C1.h"

#include "common.h"

namespace metallography {

TFormLM45C1::TFormLM45C1() : lk::Form("TFormLM45C1") { OnCreate = [this] { FormCreate(); }; }

void TFormLM45C1::FormCreate()
{
    SetCaption("Unlegierter Vergütungsstahl CK 45");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
