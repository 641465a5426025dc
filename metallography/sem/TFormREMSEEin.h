// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Rasterelektronenmikroskopie: Sekundärelektronendetektor": a text page on imaging the
// topography with secondary electrons: why inclined faces and edges look bright and where the
// shadows come from.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormREMSEEin : public TextPageWindow {
public:
    TFormREMSEEin();
};

} // namespace metallography
