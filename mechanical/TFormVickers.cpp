/*
 * Registers a creation handler that sets up the Vickers hardness lesson window with its standard's
 * title.
 */
#include "TFormVickers.h"

#include "lessonwindow.h"

namespace mechanical {

TFormVickers::TFormVickers() : lk::Form("TFormVickers")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormVickers::FormCreate()
{
    SetUpLessonWindow(*this, "Härtemessung nach Vickers (DIN 50133)");
}

} // namespace mechanical
