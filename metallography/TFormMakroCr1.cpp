/*
 * The constructor leaves all setup to FormCreate, which sets the caption, the violet colour, a
 * capped full-screen size and a tool-window border.
 */
#include "TFormMakroCr1.h"

#include "common.h"

namespace metallography {

TFormMakroCr1::TFormMakroCr1() : lk::Form("TFormMakroCr1") { OnCreate = [this] { FormCreate(); }; }

void TFormMakroCr1::FormCreate()
{
    SetCaption("Belag auf einem ferritischen Chromstahl");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
