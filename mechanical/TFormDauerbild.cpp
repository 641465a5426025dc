/*
 * Hooks OnCreate to FormCreate, so the window and its title go to SetUpLessonWindow once created.
 */
#include "TFormDauerbild.h"

#include "lessonwindow.h"

namespace mechanical {

TFormDauerbild::TFormDauerbild() : lk::Form("TFormDauerbild")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormDauerbild::FormCreate()
{
    SetUpLessonWindow(*this, "Dauerbruch: Austenitischer Chrom-Nickel Stahl");
}

} // namespace mechanical
