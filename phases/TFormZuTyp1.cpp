/*
 * Lesson window for the complete-solubility diagram; SetUpLessonWindow gets its heading on create.
 */
#include "TFormZuTyp1.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp1::TFormZuTyp1() : lk::Form("TFormZuTyp1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp1::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und festen Zustand (schematisch) "); }

} // namespace phases
