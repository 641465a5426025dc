/*
 * On creation, the form's single set-up step passes it to SetUpLessonWindow with the tensile-test
 * title.
 */
#include "TFormZUgMa.h"

#include "lessonwindow.h"

namespace mechanical {

TFormZUgMa::TFormZUgMa() : lk::Form("TFormZUgMa")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZUgMa::FormCreate()
{
    SetUpLessonWindow(*this, "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe");
}

} // namespace mechanical
