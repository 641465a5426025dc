// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Lichtmikroskopie: Möglichkeiten und Probenpräparation": a text page on what light
// microscopy tells of a microstructure and how specimens are ground, polished and etched for it.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormLMEin : public TextPageWindow {
public:
    TFormLMEin();
};

} // namespace metallography
