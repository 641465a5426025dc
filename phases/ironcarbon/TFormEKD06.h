// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%":
// a hypoeutectoid steel with 0.6 % C cools through the metastable iron-carbon
// diagram. Its vertical cooling line descends step by step. Between points 1
// and 2 austenite crystallises from the melt: the austenite's carbon content
// follows the solidus, the melt's the liquidus, and a moving tie line joins
// the two. Between points 3 and 4 ferrite forms at the austenite grain
// boundaries while the austenite grows richer in carbon along G-S up to
// 0.8 %; at 723 °C the rest becomes pearlite (about 75 % pearlite, 25 % ferrite
// by the lever rule). Picture sequences show the structure; a scroll bar sets
// the speed.
#pragma once

#include "coolingrun.h"
#include "ironcarbon.h"

namespace phases {

class TFormEKD06 : public CoolingRunWindow {
public:
    TFormEKD06();

    // Austenite crystallising from the melt (0 empty, 1 to 17 growing
    // crystals, 18 austenite grains), and ferrite forming at the austenite
    // grain boundaries (0 austenite, 1 to 6 growing ferrite, 7 ferrite and
    // pearlite).
    lk::ImageList& ImageListSCHA = Pictures[0];
    lk::ImageList& ImageListAFerPer = Pictures[1];

    // x of the alloy's cooling line (0.6 % C) in the boxes.
    static constexpr int LegierungX = 110;
};

} // namespace phases
