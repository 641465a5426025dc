/*
 * Hooks creation so the form passes itself and its caption to the shared lesson-window setup,
 * which builds the frame.
 */
#include "TFormEKDmetastabil.h"

#include "lessonwindow.h"

namespace phases {

TFormEKDmetastabil::TFormEKDmetastabil() : lk::Form("TFormEKDmetastabil")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormEKDmetastabil::FormCreate() { SetUpLessonWindow(*this, "Eisen-Kohlenstoff-Schaubild: metastabiler Zustand  (Austenit, Ferrit und Perlit)"); }

} // namespace phases
