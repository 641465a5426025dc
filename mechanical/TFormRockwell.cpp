/*
 * Registers FormCreate as the OnCreate handler; it sets the window up with SetUpLessonWindow and
 * its caption.
 */
#include "TFormRockwell.h"

#include "lessonwindow.h"

namespace mechanical {

TFormRockwell::TFormRockwell() : lk::Form("TFormRockwell")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormRockwell::FormCreate()
{
    SetUpLessonWindow(*this, "Härtemessung nach Rockwell DIN EN 6508-1 (früher DIN 50103)");
}

} // namespace mechanical
