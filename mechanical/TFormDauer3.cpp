#include "TFormDauer3.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauer3::TFormDauer3() : lk::Form("TFormDauer3")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauer3::FormCreate()
{
    SetUpLessonWindow(*this, "Wöhlerkurve: Einfluss des Umgebungsmedium");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
