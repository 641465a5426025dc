/*
 * The constructor defers setup to OnCreate; FormCreate then hands SetUpLessonWindow this window
 * and caption.
 */
#include "TFormHaerte.h"

#include "lessonwindow.h"

namespace mechanical {

TFormHaerte::TFormHaerte() : lk::Form("TFormHaerte")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormHaerte::FormCreate()
{
    SetUpLessonWindow(*this, "Härteprüfmaschine (schematisch)");
}

} // namespace mechanical
