// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Schematische Prozessführung beim Normalglühen": the
// temperature-time course of normalising an unalloyed steel with 0.45 %
// carbon (heating, holding at the austenitising temperature, slow cooling)
// with micrographs of the structure on the way, beside the air cooling traced
// through the ZTU diagram; the definition after DIN EN 10052 and an
// explanation below.
#pragma once

#include "process.h"

namespace phases {

class TFormNormal : public process::HeatTreatWindow {
public:
    TFormNormal();

    // The ZTU command and its timer, under their own names.
    static constexpr ztucon::CommandNames kZtu{"ZTULuftAb", "Abkühlung im &ZTU-Schaubild", "Timer15"};
    lk::MenuItem& ZTULuftAb = ZTUItem;
    lk::Timer& Timer15 = TimerZTU;
};

} // namespace phases
