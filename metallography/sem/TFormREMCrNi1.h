// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Austenitischer Chrom-Nickel-Stahl": a picture page with two
// SEM pictures of the same austenitic chromium-nickel steel, taken with the
// BSE detector (top) and the SE detector (bottom), beside their explanation.
#pragma once

#include "../picturepagewindow.h"

namespace metallography {

class TFormREMCrNi1 : public PicturePageWindow {
public:
    TFormREMCrNi1();
};

} // namespace metallography
