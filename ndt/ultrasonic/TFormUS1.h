// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler":
// the pulse-echo method on a sound workpiece. "&Impuls" sends a sound pulse
// from the probe through the workpiece; the back wall reflects it, and the
// oscilloscope screen shows the transmitted signal and the back-wall echo,
// whose distance on the time base measures the workpiece thickness.
#pragma once

#include "pulseecho.h"

namespace ndt {

class TFormUS1 : public PulseEchoWindow {
public:
    TFormUS1();

    // The animation's step state: the whole beam goes to the back wall.
    using Steps = PulseSteps;
    Steps Step;

private:
    void StartRun() override;
    void Tick() override;
};

} // namespace ndt
