// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Einleitung zur Makroskopie": a text page on what the eye, the magnifying glass and
// the stereo microscope show of fracture surfaces, separations and macro-etched sections, and where
// macroscopy ends.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormMakroEin : public TextPageWindow {
public:
    TFormMakroEin();
};

} // namespace metallography
