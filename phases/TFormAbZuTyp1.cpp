/*
 * Builds a bare lesson window: the constructor defers setup to the create event, which passes
 * SetUpLessonWindow the window and its heading.
 */
#include "TFormAbZuTyp1.h"

#include "lessonwindow.h"

namespace phases {

TFormAbZuTyp1::TFormAbZuTyp1() : lk::Form("TFormAbZuTyp1")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormAbZuTyp1::FormCreate() { SetUpLessonWindow(*this, "Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und festen Zustand (schematisch)"); }

} // namespace phases
