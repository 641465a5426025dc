// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wöhlerkurve: Einfluss des Kristallgitters ": the Wöhler
// curves of a body-centred cubic steel and of an austenitic steel, one at a
// time: a curve item clears the diagram first.
#pragma once

#include "woehlerdiagram.h"

namespace mechanical {

class TFormDauer2 : public WoehlerWindow {
public:
    TFormDauer2();

    lk::MenuItem KubischraumzentrierteSthle1{this, "KubischraumzentrierteSthle1", "Kubisch-&raumzentriertes Gitter"};
    lk::MenuItem KubischflchenzentrierteSthle1{this, "KubischflchenzentrierteSthle1", "Kubisch-&flächenzentriertes Gitter"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::Timer TimerKRZ{this, "TimerKRZ", 50};
    lk::Timer TimerKFZ{this, "TimerKFZ", 50};

    // Where each curve's trace stands.
    struct Steps {
        WoehlerPoint KRZ; // body-centred cubic
        WoehlerPoint KFZ; // face-centred cubic
    };
    Steps Step;
};

} // namespace mechanical
