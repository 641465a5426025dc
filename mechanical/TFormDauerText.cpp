/*
 * Wires creation to FormCreate, which passes this window and its caption to SetUpLessonWindow.
 */
#include "TFormDauerText.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauerText::TFormDauerText() : lk::Form("TFormDauerText")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauerText::FormCreate()
{
    SetUpLessonWindow(*this, "Dauerschwingversuch");
}

} // namespace mechanical
