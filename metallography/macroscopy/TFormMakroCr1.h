// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Belag auf einem ferritischen Chromstahl": a picture page with two stereo-microscope
// photographs of sheets of a ferritic chromium steel (a reddish layer with a grey deposit, porous
// spots in it) beside their caption.
#pragma once

#include "../picturepagewindow.h"

namespace metallography {

class TFormMakroCr1 : public PicturePageWindow {
public:
    TFormMakroCr1();
};

} // namespace metallography
