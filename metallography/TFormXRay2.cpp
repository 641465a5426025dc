/*
 * FormCreate, run on creation, sets caption, pale yellow 0xFFFF7F background, capped full-screen
 * size and tool-window frame.
 */
#include "TFormXRay2.h"

namespace metallography {

TFormXRay2::TFormXRay2() : lk::Form("TFormXRay2") { OnCreate = [this] { FormCreate(); }; }

void TFormXRay2::FormCreate()
{
    SetCaption("Charakteristische Röntgenstrahlen 2");
    SetColor(lk::hex(0xFFFF7F));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
