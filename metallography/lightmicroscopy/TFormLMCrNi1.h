// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Austenitischer Chrom-Nickel-Stahl": a picture page with two light micrographs of the
// austenitic steel X10 CrNi 17.7, as delivered and after service in a carburising atmosphere, beside
// their caption.
#pragma once

#include "../picturepagewindow.h"

namespace metallography {

class TFormLMCrNi1 : public PicturePageWindow {
public:
    TFormLMCrNi1();
};

} // namespace metallography
