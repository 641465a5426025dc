// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild" for an
// unalloyed steel with 0.45 % carbon: the steel corner of the iron-carbon
// diagram beside the continuous-cooling ZTU diagram. Six commands trace a
// cooling curve each through the ZTU diagram (near-equilibrium and five
// constant rates from 0.04 to 600 °C/s); dots mark where the curve crosses the
// transformation lines. The slowest rate ends with a micrograph of the
// normalised structure, the fastest with one of martensite. A table lists the
// resulting fractions of ferrite, pearlite, bainite and martensite and the
// hardness. The window opens maximised.
#pragma once

#include "../ztucon.h"

namespace phases {

class TFormZTUCon045 : public ztucon::CoolingWindow {
public:
    TFormZTUCon045();

    // The second and third rate's command and timer, under their own names.
    static constexpr ztucon::CommandNames kRate2{"V06", "V=&0.6°C/s", "Timer06"}, kRate3{"V15", "V=15°C/s", "Timer20"};
    lk::MenuItem& V06 = VRate2;
    lk::MenuItem& V15 = VRate3;
    lk::Timer& Timer06 = TimerRate2;
    lk::Timer& Timer20 = TimerRate3;

    // Micrographs of the normalised structure and of martensite; a click hides them.
    lk::Image ImageMart{this, "ImageMart"};
    lk::Image ImageNorm{this, "ImageNorm"};

protected:
    void FormCreate() override;
    void FormPaint() override;
    void Cleared() override;
    void RateEnded(int i) override;

private:
    void PlaceMicrographs();
};

} // namespace phases
