// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Rückstreuelektronendetektor (schematisch)": a ring detector
// under the objective above a polished section (metal with an oxide layer in
// mounting material). Where the sweeping beam hits, backscattered electrons
// rise straight up to the detector: densely over the metal, sparsely over the
// mounting material (material contrast).
#pragma once

#include "detectorsweep.h"

namespace metallography {

class TFormREMBSE : public DetectorSweepWindow {
public:
    TFormREMBSE();

    // The lesson items under their own names.
    static constexpr DetectorItems kItems{"Primrelektronenstrahl1", "NeuZeichnen1", "&Neu Zeichnen"};

    lk::MenuItem& Primrelektronenstrahl1 = StartBeam;
    lk::MenuItem& NeuZeichnen1 = Redraw;
};

} // namespace metallography
