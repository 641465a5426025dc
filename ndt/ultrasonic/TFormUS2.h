// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler":
// the pulse-echo method on a workpiece with an internal flaw. The outer rows of
// the sound beam pass beside the flaw to the back wall; the three middle rows
// hit the flaw and return earlier. The screen shows the flaw echo before the
// back-wall echo, so its position on the time base measures the flaw depth.
#pragma once

#include "pulseecho.h"

namespace ndt {

class TFormUS2 : public PulseEchoWindow {
public:
    TFormUS2();

    // The animation's step state: PulseX and EchoX are the outer rows (RowY
    // 0..2 and 6..8), the middle rows 3..5 hit the flaw.
    struct Steps : PulseSteps {
        int FlawPulseX = 0; // outgoing pulse, middle rows
        int FlawEchoX = 0;  // flaw echo, middle rows
    };
    Steps Step;

private:
    void StartRun() override;
    void PaintOverScene(lk::Canvas& c) override;
    void Tick() override;
};

} // namespace ndt
