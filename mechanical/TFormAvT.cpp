/*
 * Gives the impact-energy lesson window a creation handler that sets it up with its caption.
 */
#include "TFormAvT.h"

#include "lessonwindow.h"

namespace mechanical {

TFormAvT::TFormAvT() : lk::Form("TFormAvT")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormAvT::FormCreate()
{
    SetUpLessonWindow(*this, "Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe");
}

} // namespace mechanical
