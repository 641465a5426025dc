// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 1.2 Gew.%":
// a hypereutectoid steel with 1.2 % C cools through the metastable
// iron-carbon diagram. Between points 1 and 2 austenite crystallises from the
// melt; the austenite stays single-phase down to point 3, where secondary
// cementite begins to precipitate at the grain boundaries while the
// austenite grows poorer in carbon along S-E down to 0.8 %; at 723 °C the
// rest becomes pearlite (about 93 % pearlite, 7 % cementite).
#pragma once

#include "coolingrun.h"

namespace phases {

class TFormEKD12 : public CoolingRunWindow {
public:
    TFormEKD12();

    // Brown austenite crystals growing in the red melt (0 to 18) up to a full
    // austenite structure (19), and cementite forming at the austenite grain
    // boundaries (0 to 8) up to pearlite with grain-boundary cementite (9).
    lk::ImageList& ImageListSchA = Pictures[0];
    lk::ImageList& ImageListAZemPer = Pictures[1];

    // x of the alloy's cooling line (1.2 % C) in the boxes.
    static constexpr int LegierungX = 170;
};

} // namespace phases
