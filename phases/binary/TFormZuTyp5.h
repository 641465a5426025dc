// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild vollkommener Unlöslichkeit im festen Zustand
// mit intermediären Phasen (schematisch)": A and B mix completely in the melt,
// not at all in the solid, and form a compound A(m)B(n) at 60 % B that melts
// congruently. The compound splits the diagram into two eutectic part-diagrams,
// A-A(m)B(n) with eutectic 1 at 25 % B and A(m)B(n)-B with eutectic 2 at 80 % B;
// in each of them the compound behaves like a pure substance.
#pragma once

#include "staticdiagram.h"

namespace phases {

class TFormZuTyp5 : public StaticDiagramWindow {
public:
    TFormZuTyp5();
    // The diagram's lines, curves, labels and explanation.
    static const DiagramData& Data();
};

} // namespace phases
