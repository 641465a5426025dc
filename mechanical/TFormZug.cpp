/*
 * The same creation-time set-up as the tensile machine form, with the same tensile-test title,
 * used for the stress-strain curves lesson.
 */
#include "TFormZug.h"

#include "lessonwindow.h"

namespace mechanical {

TFormZug::TFormZug() : lk::Form("TFormZug")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZug::FormCreate()
{
    SetUpLessonWindow(*this, "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe");
}

} // namespace mechanical
