// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild" for an
// unalloyed steel with 0.70 % carbon, nearly eutectoid: the steel corner of the
// iron-carbon diagram beside the continuous-cooling ZTU diagram. Six commands
// trace a cooling curve each through the ZTU diagram (near-equilibrium and
// five constant rates from 0.04 to 600 °C/s); dots mark where the curve
// crosses the transformation lines. A table lists the resulting fractions of
// ferrite, pearlite, bainite and martensite and the hardness.
#pragma once

#include "../ztucon.h"

namespace phases {

class TFormZTUCon07 : public ztucon::CoolingWindow {
public:
    TFormZTUCon07();

    // The second and third rate's command and timer, under their own names.
    static constexpr ztucon::CommandNames kRate2{"V5", "V=&5°C/s", "Timer5"}, kRate3{"V40", "V=40°C/s", "Timer40"};
    lk::MenuItem& V5 = VRate2;
    lk::MenuItem& V40 = VRate3;
    lk::Timer& Timer5 = TimerRate2;
    lk::Timer& Timer40 = TimerRate3;
};

} // namespace phases
