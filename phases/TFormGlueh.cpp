/*
 * Hooks creation so the form passes itself and the annealing caption to the shared lesson-window
 * setup.
 */
#include "TFormGlueh.h"

#include "lessonwindow.h"

namespace phases {

TFormGlueh::TFormGlueh() : lk::Form("TFormGlueh")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormGlueh::FormCreate() { SetUpLessonWindow(*this, "Schematische Darstellung der Temperaturführung verschiedenen Glühverfahren im Eisen-Kohlenstoff-Schaubild (EKS)"); }

} // namespace phases
