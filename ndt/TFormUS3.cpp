/*
 * Sets up a window captioned for scanning a workpiece with an ultrasonic probe; only its creation
 * handler is wired.
 */
#include "TFormUS3.h"

namespace ndt {

TFormUS3::TFormUS3() : lk::Form("TFormUS3")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormUS3::FormCreate()
{
    SetCaption("Abfahren eines Werkstückes mit einem Ultraschallprüfkopf");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    PaintBoxHaupt.SetBounds(sx(20), sy(10), sx(750), sy(502));
}

} // namespace ndt
