#include "TFormZuTyp2.h"

#include "lessonwindow.h"

namespace phases {

TFormZuTyp2::TFormZuTyp2() : lk::Form("TFormZuTyp2")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZuTyp2::FormCreate() { SetUpLessonWindow(*this, "Zustandsschaubild mit vollkommener Löslichkeit im flüssigen und vollkommener Unlöslichkeit im festen Zustand (schematisch)"); }

} // namespace phases
