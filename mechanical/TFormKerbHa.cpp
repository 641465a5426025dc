/*
 * Sets the window up from its OnCreate handler, FormCreate.
 */
#include "TFormKerbHa.h"

#include "lessonwindow.h"

namespace mechanical {

TFormKerbHa::TFormKerbHa() : lk::Form("TFormKerbHa")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormKerbHa::FormCreate()
{
    // Passes SetUpLessonWindow the caption naming the test and its standards.
    SetUpLessonWindow(*this, "Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1): Pendelschlagwerk (schematisch)");
}

} // namespace mechanical
