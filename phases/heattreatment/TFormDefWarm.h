// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wärmebehandlung": the standard's definition of heat treatment.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormDefWarm : public TextPageWindow {
public:
    TFormDefWarm();
};

} // namespace phases
