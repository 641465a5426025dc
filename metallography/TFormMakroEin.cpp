/*
 * Window setup runs in FormCreate, hooked to OnCreate: caption, clMetallo background, capped
 * full-screen sizing, then the tool-window border.
 */
#include "TFormMakroEin.h"

#include "common.h"

namespace metallography {

TFormMakroEin::TFormMakroEin() : lk::Form("TFormMakroEin") { OnCreate = [this] { FormCreate(); }; }

void TFormMakroEin::FormCreate()
{
    SetCaption("Einleitung zur Makroskopie");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
