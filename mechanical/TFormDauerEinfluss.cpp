#include "TFormDauerEinfluss.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauerEinfluss::TFormDauerEinfluss() : lk::Form("TFormDauerEinfluss")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauerEinfluss::FormCreate()
{
    SetUpLessonWindow(*this, "Einfluss auf die Dauerfestigkeit");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
