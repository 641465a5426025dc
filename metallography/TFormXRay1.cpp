/*
 * On creation FormCreate sets caption, the pale yellow 0xFFFF7F (clXRayPage's value), capped
 * full-screen size and tool-window border.
 */
#include "TFormXRay1.h"

namespace metallography {

TFormXRay1::TFormXRay1() : lk::Form("TFormXRay1") { OnCreate = [this] { FormCreate(); }; }

void TFormXRay1::FormCreate()
{
    SetCaption("Charakteristische Röntgenstrahlen 1");
    SetColor(lk::hex(0xFFFF7F));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
