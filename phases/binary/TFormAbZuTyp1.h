// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Thermische Analyse und Zustandsschaubild bei vollkommener
// Löslichkeit im flüssigen und festen Zustand (schematisch)": the cooling
// curves of pure A, four alloys and pure B, recorded by thermal analysis. The
// pure metals hold at their melting points, the alloys show a kink where they
// start to solidify and another where they end. Carried across to the
// concentration-temperature diagram the kinks give the liquidus and the
// solidus, which divide it into melt, melt + solid solution and solid solution.
#pragma once

#include "thermalanalysis.h"

namespace phases {

// The curves, connecting lines and fields of this window.
const thermal::Design& AbZuTyp1Design();

class TFormAbZuTyp1 : public thermal::AnalysisWindow {
public:
    TFormAbZuTyp1();
};

} // namespace phases
