// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zum Eisen-Kohlenstoff-Schaubild": a text page
// introducing the iron-carbon diagram, iron and carbon before the drawn
// lessons of the diagram.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormAllEKD : public TextPageWindow {
public:
    TFormAllEKD();
};

} // namespace phases
