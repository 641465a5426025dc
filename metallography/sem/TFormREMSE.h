// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Sekundärelektronendetektor (schematisch)": a secondary
// electron detector collecting the electrons that the sweeping primary beam
// sets free from a rough fracture surface; they fly up and to the left into
// the detector.
#pragma once

#include "detectorsweep.h"

namespace metallography {

class TFormREMSE : public DetectorSweepWindow {
public:
    TFormREMSE();

    // The lesson items under their own names.
    static constexpr DetectorItems kItems{"Lichtquelleanschalten1", "Neustarten1", "&Neu zeichnen"};

    lk::MenuItem& Lichtquelleanschalten1 = StartBeam;
    lk::MenuItem& Neustarten1 = Redraw;
};

} // namespace metallography
