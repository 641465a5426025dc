/*
 * Once created, FormCreate gives the window its caption, the violet clMetallo, a capped
 * full-screen size and a tool-window border.
 */
#include "TFormMakroAuf.h"

#include "common.h"

namespace metallography {

TFormMakroAuf::TFormMakroAuf() : lk::Form("TFormMakroAuf") { OnCreate = [this] { FormCreate(); }; }

void TFormMakroAuf::FormCreate()
{
    SetCaption("Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
