#include "TFormDauer2.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauer2::TFormDauer2() : lk::Form("TFormDauer2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauer2::FormCreate()
{
    SetUpLessonWindow(*this, "Wöhlerkurve: Einfluss des Kristallgitters ");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
