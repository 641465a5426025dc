// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wöhlerkurve: Einfluss von Eigenspannungen": Wöhler
// curves without residual stress and with tensile or compressive residual
// stresses, overlaid in one diagram.
#pragma once

#include "woehlerdiagram.h"

namespace mechanical {

class TFormDauer4 : public WoehlerWindow {
public:
    TFormDauer4();

    lk::MenuItem Frei{this, "Frei", "&Keine Eigenspannungen"};
    lk::MenuItem Zug{this, "Zug", "&Zugeigenspannungen"};
    lk::MenuItem Druck{this, "Druck", "&Druckeigenspannungen"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::Timer TimerFrei{this, "TimerFrei", 50};
    lk::Timer TimerZug{this, "TimerZug", 50};
    lk::Timer TimerDruck{this, "TimerDruck", 50};

    // Where each curve's trace stands.
    struct Steps {
        WoehlerPoint Frei; // no residual stress
        WoehlerPoint Zug; // tensile residual stress
        WoehlerPoint Druck; // compressive residual stress
    };
    Steps Step;
};

} // namespace mechanical
