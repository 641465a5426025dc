/*
 * On creation the form and its normalising caption go to the shared lesson-window setup.
 */
#include "TFormNormal.h"

#include "lessonwindow.h"

namespace phases {

TFormNormal::TFormNormal() : lk::Form("TFormNormal")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormNormal::FormCreate() { SetUpLessonWindow(*this, "Schematische Prozessführung beim Normalglühen"); }

} // namespace phases
