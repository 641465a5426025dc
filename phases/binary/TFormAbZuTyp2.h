// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Thermische Analyse und Zustandsschaubild bei vollkommener
// Löslichkeit im flüssigen und Unlöslichkeit im festen Zustand (schematisch)":
// the cooling curves of pure A, four alloys and pure B of a eutectic system
// whose components do not mix in the solid. The pure metals hold once at their
// melting points; the alloys show a kink and then hold at the common eutectic
// temperature, the longer the nearer they lie to the eutectic alloy L3, which
// only holds. Carried across to the concentration-temperature diagram they give
// the two liquidus branches and the eutectic line.
#pragma once

#include "thermalanalysis.h"

namespace phases {

// The curves, connecting lines and fields of this window.
const thermal::Design& AbZuTyp2Design();

class TFormAbZuTyp2 : public thermal::AnalysisWindow {
public:
    TFormAbZuTyp2();
};

} // namespace phases
