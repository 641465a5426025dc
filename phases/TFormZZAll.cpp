/*
 * Lesson window for the text page on time-dependent phase changes and heat treatment.
 */
#include "TFormZZAll.h"

#include "lessonwindow.h"

namespace phases {

TFormZZAll::TFormZZAll() : lk::Form("TFormZZAll")
{
    OnCreate = [this] { FormCreate(); };
}

void TFormZZAll::FormCreate() { SetUpLessonWindow(*this, "Zeitabhängige Phasenänderungen / Grundlagen der Wärmebehandlung"); }

} // namespace phases
