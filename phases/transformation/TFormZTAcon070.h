// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild"
// for an unalloyed steel with 0.70 % carbon: the steel corner of the
// iron-carbon diagram beside the ZTA diagram for continuous heating. As in the
// 0.45 % window, but the residual carbides dissolve clearly after the ferrite,
// so the diagram has a line of its own for the end of carbide dissolution
// (A(c1e)) and a fourth micrograph.
#pragma once

#include "../ztacon.h"

namespace phases {

class TFormZTAcon070 : public ztacon::HeatingWindow {
public:
    TFormZTAcon070();

    lk::Timer TimerAcm{this, "TimerAcm", 50};
};

} // namespace phases
