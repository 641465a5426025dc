// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Mikrobereichsanalyse mittels EDX und WDX": an energy-
// dispersive chain (right) against a wavelength-dispersive chain with a
// curved analysing crystal (left). "&Start" sends the electron beam onto the
// specimen; X-rays run to the EDX detector and a wave to the crystal, which
// reflects it down to the WDX detector; then both displays show their peaks.
// The scheme is laid out in plain pixels around the window's centre.
#pragma once

#include "../common.h"

namespace metallography {

class TFormREMEDX : public lk::LessonWindow {
public:
    TFormREMEDX();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerWelle{this, "TimerWelle", 50};

    // The scheme's centre, pixels.
    int SchemeCX() const { return Width() / 2; }
    int SchemeCY() const { return Height() / 2 - 40; }

    // The run, pixels. The very first run starts its beam at 70; every reset
    // puts it at 60.
    struct Steps {
        int BeamEndY = 70;
        int RayDX = 0, RayDY = 0;   // EDX ray
        int WaveDX = 0, WaveDY = 0; // WDX wave
    };
    Steps Step;

private:
    void PaintBoxHauptPaint();
    void TimerWelleTimer();
    void Reset();
};

} // namespace metallography
