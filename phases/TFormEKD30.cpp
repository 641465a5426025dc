/*
 * Bare lesson window: the create event passes this window and its 3.0 % heading to
 * SetUpLessonWindow.
 */
#include "TFormEKD30.h"

#include "lessonwindow.h"

namespace phases {

TFormEKD30::TFormEKD30() : lk::Form("TFormEKD30")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormEKD30::FormCreate() { SetUpLessonWindow(*this, "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 3.0 Gew.%"); }

} // namespace phases
