// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop": a text page on
// recording fracture surfaces and corrosion photographically, from close-ups to the stereo
// microscope's 50-fold magnification.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormMakroAuf : public TextPageWindow {
public:
    TFormMakroAuf();
};

} // namespace metallography
