/*
 * On creation, gives the window the "Wellenlängenbereiche" caption and the shared clMetallo
 * colour, sizes it with SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormEWellenl.h"

#include "common.h"

namespace metallography {

TFormEWellenl::TFormEWellenl() : lk::Form("TFormEWellenl") { OnCreate = [this] { FormCreate(); }; }

void TFormEWellenl::FormCreate()
{
    SetCaption("Wellenlängenbereiche");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
