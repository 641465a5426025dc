// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Schematische Prozessführung beim Härten": the temperature-time
// course of hardening an unalloyed steel with 0.45 % carbon (heating, holding
// at the austenitising temperature, quenching) with micrographs of the
// structure on the way, beside the quench traced through the ZTU diagram;
// the definition after DIN EN 10052 and an explanation below.
#pragma once

#include "process.h"

namespace phases {

class TFormHaerten : public process::HeatTreatWindow {
public:
    TFormHaerten();

    // The ZTU command and its timer, under their own names.
    static constexpr ztucon::CommandNames kZtu{"ZTUWasserabkuehlung", "Abkühlung im &ZTU-Schaubild", "Timer600"};
    lk::MenuItem& ZTUWasserabkuehlung = ZTUItem;
    lk::Timer& Timer600 = TimerZTU;
};

} // namespace phases
