// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Isothermes Zeit-Temperatur-Umwandlungs-Schaubild" for an
// unalloyed steel with 0.70 % carbon, nearly eutectoid: the steel corner of
// the iron-carbon diagram beside the isothermal ZTU diagram. Four commands
// each draw one isothermal treatment (quenched to 20, 330, 530 or 670 °C, then
// held there) with the start and end of the transformations and the
// resulting structure.
#pragma once

#include "ztuiso.h"

namespace phases {

class TFormZTUi07 : public ztuiso::IsothermWindow {
public:
    TFormZTUi07();
};

} // namespace phases
