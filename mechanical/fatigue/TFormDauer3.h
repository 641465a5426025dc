// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wöhlerkurve: Einfluss des Umgebungsmedium": the Wöhler
// curve of the initial state and the one under corrosion, which has no fatigue
// limit; both can stand in the diagram together.
#pragma once

#include "woehlerdiagram.h"

namespace mechanical {

class TFormDauer3 : public WoehlerWindow {
public:
    TFormDauer3();

    lk::MenuItem KubischraumzentrierteSthle1{this, "KubischraumzentrierteSthle1", "&Ausgangszustand"};
    lk::MenuItem KubischflchenzentrierteSthle1{this, "KubischflchenzentrierteSthle1", "K&orrosion"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::Timer TimerKRZ{this, "TimerKRZ", 50};
    lk::Timer TimerKFZ{this, "TimerKFZ", 50};

    // Where each curve's trace stands.
    struct Steps {
        WoehlerPoint KRZ; // initial state
        WoehlerPoint KFZ; // corrosion
    };
    Steps Step;
};

} // namespace mechanical
