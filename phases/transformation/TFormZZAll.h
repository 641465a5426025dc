// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zeitabhängige Phasenänderungen / Grundlagen der
// Wärmebehandlung": a text page on why heat treatment needs diagrams with a
// time axis, and which kinds there are.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormZZAll : public TextPageWindow {
public:
    TFormZZAll();
};

} // namespace phases
