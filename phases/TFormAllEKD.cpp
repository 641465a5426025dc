/*
 * Bare lesson window: its create event hands SetUpLessonWindow this window and the iron-carbon
 * introduction heading.
 */
#include "TFormAllEKD.h"

#include "lessonwindow.h"

namespace phases {

TFormAllEKD::TFormAllEKD() : lk::Form("TFormAllEKD")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormAllEKD::FormCreate() { SetUpLessonWindow(*this, "Allgemeines zum Eisen-Kohlenstoff-Schaubild"); }

} // namespace phases
