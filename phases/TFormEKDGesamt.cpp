/*
 * Bare lesson window: on the create event, SetUpLessonWindow receives this window and the overall
 * diagram heading.
 */
#include "TFormEKDGesamt.h"

#include "lessonwindow.h"

namespace phases {

TFormEKDGesamt::TFormEKDGesamt() : lk::Form("TFormEKDGesamt")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormEKDGesamt::FormCreate() { SetUpLessonWindow(*this, "Eisen-Kohlenstoff-Schaubild: metastabiler (stabiler) Zustand)"); }

} // namespace phases
