// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 3.0 Gew.%":
// a hypoeutectic cast iron with 3.0 % C cools through the metastable
// iron-carbon diagram. Primary austenite crystallises from the melt between
// points 1 and 2; at 1147 °C (point 2) the rest of the melt becomes
// ledeburite; down to 723 °C secondary cementite precipitates from the
// austenite along E-S; at point 3 the austenite becomes pearlite. The run
// traces every fourth pixel row.
#pragma once

#include "coolingrun.h"

namespace phases {

class TFormEKD30 : public CoolingRunWindow {
public:
    TFormEKD30();

    // Brown austenite crystals growing in the red melt (1 to 14) after an
    // empty field (0), austenite in ledeburite (15); cementite rims growing in
    // austenite and ledeburite (0 to 9; 9 is never shown) and pearlite in
    // ledeburite (10).
    lk::ImageList& ImageListSchAuLede = Pictures[0];
    lk::ImageList& ImageListLedePer = Pictures[1];

    // x of the alloy's cooling line (3.0 % C) in the boxes.
    static constexpr int LegierungX = 350;
};

} // namespace phases
