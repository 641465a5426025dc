#include "TFormDauer4.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauer4::TFormDauer4() : lk::Form("TFormDauer4")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauer4::FormCreate()
{
    SetUpLessonWindow(*this, "Wöhlerkurve: Einfluss von Eigenspannungen");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
