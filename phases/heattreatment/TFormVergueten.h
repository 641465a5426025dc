// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Schematische Prozessführung beim Vergüten": the
// temperature-time course of quenching and tempering an unalloyed steel with
// 0.45 % carbon (heating, holding at the austenitising temperature,
// quenching, reheating, holding at the tempering temperature, cooling) with
// micrographs of the structure at each stage; the definition after
// DIN EN 10052 and an explanation below.
#pragma once

#include "process.h"

namespace phases {

class TFormVergueten : public process::ProcessWindow {
public:
    TFormVergueten();

    lk::MenuItem Austenitisierung{this, "Austenitisierung", "&Austenitisierung und schnelle Abkühlung"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};
    lk::Timer TimerProzess{this, "TimerProzess", 50};

private:
    void FormPaint();
    void PaintBoxHauptPaint();
    void AustenitisierungClick();
    void TimerProzessTimer();
    void Reset();
};

} // namespace phases
