// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Unlegierter Vergütungsstahl CK 45": a picture page with two light micrographs of
// CK 45, normalised (ferrite and pearlite) and quenched and tempered, beside their caption.
#pragma once

#include "../picturepagewindow.h"

namespace metallography {

class TFormLM45C1 : public PicturePageWindow {
public:
    TFormLM45C1();
};

} // namespace metallography
