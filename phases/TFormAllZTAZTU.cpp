/*
 * Bare lesson window: on the create event, SetUpLessonWindow receives this window and its heading
 * text.
 */
#include "TFormAllZTAZTU.h"

#include "lessonwindow.h"

namespace phases {

TFormAllZTAZTU::TFormAllZTAZTU() : lk::Form("TFormAllZTAZTU")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormAllZTAZTU::FormCreate() { SetUpLessonWindow(*this, "Allgemeines zu ZTA und ZTU-Schaubilder"); }

} // namespace phases
