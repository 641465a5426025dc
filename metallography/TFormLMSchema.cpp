/*
 * On creation, gives the window the beam-path caption and its own hex colour instead of clMetallo,
 * sizes it with SizeCappedFullScreen, and sets a tool-window border.
 */
#include "TFormLMSchema.h"

namespace metallography {

TFormLMSchema::TFormLMSchema() : lk::Form("TFormLMSchema") { OnCreate = [this] { FormCreate(); }; }

void TFormLMSchema::FormCreate()
{
    SetCaption("Strahlengang in einem Auflichtmikroskop (schematisch)");
    SetColor(lk::hex(0x665AF3));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
