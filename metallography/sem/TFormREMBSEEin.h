// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Rasterelektronenmikroskopie: Rückstreuelektronendetektor": a text page on showing
// differences of composition with backscattered electrons (heavy atoms bright, light atoms dark).
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormREMBSEEin : public TextPageWindow {
public:
    TFormREMBSEEin();
};

} // namespace metallography
