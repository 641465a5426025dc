// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Korrosion an einem unlegierten Stahl": a picture page with two stereo-microscope
// photographs of a pipe of unalloyed steel (a crack at a damaged spot, the rusty inside) beside their
// caption.
#pragma once

#include "../picturepagewindow.h"

namespace metallography {

class TFormMakroSt1 : public PicturePageWindow {
public:
    TFormMakroSt1();
};

} // namespace metallography
