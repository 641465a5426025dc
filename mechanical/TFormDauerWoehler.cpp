#include "TFormDauerWoehler.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauerWoehler::TFormDauerWoehler() : lk::Form("TFormDauerWoehler")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauerWoehler::FormCreate()
{
    SetUpLessonWindow(*this, "Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn");
    // Its drawing is written with sx()/sy(); the factors stay 1.0, so it draws in pixels.
    ScaleX = ScaleY = 1.0;
}

} // namespace mechanical
