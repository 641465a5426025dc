// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild"
// for an unalloyed steel with 0.45 % carbon: the steel corner of the
// iron-carbon diagram beside the ZTA diagram for continuous heating. A
// demonstration traces heating curves at 2.5, 35 and 900 °C/min and draws the
// lines where austenite starts to form (A(c1b)), where ferrite and carbide have
// dissolved (A(c3)/A(c1e), one line at this carbon content) and where the
// austenite becomes homogeneous; then the learner traces a rate of his own.
#pragma once

#include "../ztacon.h"

namespace phases {

class TFormZTAcon045 : public ztacon::HeatingWindow {
public:
    TFormZTAcon045();
};

} // namespace phases
