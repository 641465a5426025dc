/*
 * FormCreate, run on creation, sets caption, the violet clMetallo, capped full-screen size and
 * tool-window border for this lesson.
 */
#include "TFormREMAvT.h"

#include "common.h"

namespace metallography {

TFormREMAvT::TFormREMAvT() : lk::Form("TFormREMAvT") { OnCreate = [this] { FormCreate(); }; }

void TFormREMAvT::FormCreate()
{
    SetCaption("Charakteristische Bruchflächen von Stählen mit dem SE-Detektor");
    SetColor(clMetallo);
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
}

} // namespace metallography
