/*
 * Hooks creation into the shared lesson-window setup. The caption's leading, trailing and doubled
 * blanks are passed as they stand.
 */
#include "TFormZTAZTU045.h"

#include "lessonwindow.h"

namespace phases {

TFormZTAZTU045::TFormZTAZTU045() : lk::Form("TFormZTAZTU045")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZTAZTU045::FormCreate() { SetUpLessonWindow(*this, " ZTA/ZTU-Schaubild für einen unlegierten Stahl mit C =  0.45 % (schematisch) "); }

} // namespace phases
