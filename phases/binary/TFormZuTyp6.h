// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild mit Umwandlungen im festen Zustand
// (schematisch)": A and B mix completely in the melt and in the solid (the lens
// between liquidus and solidus), but the solid solution decomposes again below
// the line A-B-C, because the components transform allotropically: Alpha
// crystals separate along A-B, Beta crystals along B-C, and at point B the rest
// turns into the fine Alpha-Beta mixture of the eutectoid.
#pragma once

#include "staticdiagram.h"

namespace phases {

class TFormZuTyp6 : public StaticDiagramWindow {
public:
    TFormZuTyp6();
    // The diagram's lines, curves, labels and explanation.
    static const DiagramData& Data();
};

} // namespace phases
