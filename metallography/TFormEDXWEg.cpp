/*
 * Wires the window's create event to FormCreate, which sets the EDX caption, a yellow colour, the
 * SizeCappedFullScreen size and a tool-window border.
 */
#include "TFormEDXWEg.h"

namespace metallography {

TFormEDXWEg::TFormEDXWEg() : lk::Form("TFormEDXWEg") { OnCreate = [this] { FormCreate(); }; }

void TFormEDXWEg::FormCreate()
{
    SetCaption("Schematische Darstellung EDX");
    SetColor(lk::clYellow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
