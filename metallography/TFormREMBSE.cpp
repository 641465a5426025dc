/*
 * FormCreate, run on creation, sets the caption, plain yellow instead of violet, capped
 * full-screen size and tool-window border.
 */
#include "TFormREMBSE.h"

namespace metallography {

TFormREMBSE::TFormREMBSE() : lk::Form("TFormREMBSE") { OnCreate = [this] { FormCreate(); }; }

void TFormREMBSE::FormCreate()
{
    SetCaption("Rückstreuelektronendetektor (schematisch)");
    SetColor(lk::clYellow);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
