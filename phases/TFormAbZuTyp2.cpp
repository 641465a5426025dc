/*
 * Builds a bare lesson window: the constructor defers setup to the create event, which hands
 * SetUpLessonWindow this window and its heading.
 */
#include "TFormAbZuTyp2.h"

#include "lessonwindow.h"

namespace phases {

TFormAbZuTyp2::TFormAbZuTyp2() : lk::Form("TFormAbZuTyp2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormAbZuTyp2::FormCreate() { SetUpLessonWindow(*this, "Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und Unlöslichkeit im festen Zustand (schematisch)"); }

} // namespace phases
