// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Mikrobereichsanalyse mittels Spektroskopie": a text page introducing energy- and
// wavelength-dispersive X-ray spectroscopy: ionised inner shells, characteristic lines, detectors.
#pragma once

#include "../textpagewindow.h"

namespace metallography {

class TFormREMEDXEin : public TextPageWindow {
public:
    TFormREMEDXEin();
};

} // namespace metallography
