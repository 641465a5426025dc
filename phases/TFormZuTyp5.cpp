/*
 * Sets up the intermediate-phase lesson window once the form fires OnCreate.
 */
#include "TFormZuTyp5.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp5::TFormZuTyp5() : lk::Form("TFormZuTyp5")
{
    // The lambda captures this, so FormCreate acts on this form.
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp5::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild vollkommener Unlöslichkeit im festen Zustand mit intermediären Phasen (schematisch)"); }

} // namespace phases
