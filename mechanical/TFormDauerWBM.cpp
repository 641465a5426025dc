#include "TFormDauerWBM.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauerWBM::TFormDauerWBM() : lk::Form("TFormDauerWBM")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauerWBM::FormCreate()
{
    SetUpLessonWindow(*this, "Wechselbiegemaschine (schematisch)");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
