// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Lichtmikroskopie: Grenzen der Lichtmikroskopie": a text page on the resolution and
// the depth of field of the light microscope and why fracture surfaces need the scanning electron
// microscope.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormLMEin2 : public TextPageWindow {
public:
    TFormLMEin2();
};

} // namespace metallography
