/*
 * FormCreate, run on creation, sets the caption, plain yellow instead of violet, capped
 * full-screen size and tool-window border.
 */
#include "TFormREMSE.h"

namespace metallography {

TFormREMSE::TFormREMSE() : lk::Form("TFormREMSE") { OnCreate = [this] { FormCreate(); }; }

void TFormREMSE::FormCreate()
{
    SetCaption("Sekundärelektronendetektor (schematisch)");
    SetColor(lk::clYellow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
