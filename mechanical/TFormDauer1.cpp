#include "TFormDauer1.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauer1::TFormDauer1() : lk::Form("TFormDauer1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauer1::FormCreate()
{
    SetUpLessonWindow(*this, "Bereiche der Dauerschwingbeanspruchung");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
