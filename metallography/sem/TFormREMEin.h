// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Einleitung zur Rasterelektronenmikroskopie": a text page on the depth of field,
// resolution, magnification and uses of the scanning electron microscope.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormREMEin : public TextPageWindow {
public:
    TFormREMEin();
};

} // namespace metallography
