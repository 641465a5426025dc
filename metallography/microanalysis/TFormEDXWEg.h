// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Schematische Darstellung EDX": the chain of an energy-
// dispersive X-ray detector. "&Start" sends the electron beam onto the
// specimen; a characteristic X-ray wave, flashing red and yellow, runs to the
// nitrogen-cooled detector, the signal runs through amplifier, AD converter
// and multichannel analyser, and five groups of peak bars grow in the
// display. Bubbles rise in the liquid nitrogen while the window is open.
#pragma once

#include "../common.h"

#include <array>

namespace metallography {

class TFormEDXWEg : public lk::Form {
public:
    TFormEDXWEg();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::StatusBar StatusBar1{this, "StatusBar1", " ESC = Abbruch"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxN{this, "PaintBoxN"};
    lk::Timer TimerStrahl{this, "TimerStrahl", 50};
    lk::Timer TimerQuREd{this, "TimerQuREd", 500};
    lk::Timer TimerQuYell{this, "TimerQuYell", 500};
    lk::Timer TimerN1{this, "TimerN1", 100};
    lk::Timer TimerN2{this, "TimerN2", 100};
    lk::Timer TimerN3{this, "TimerN3", 100};

    static constexpr int kPeaks = 27;
    static constexpr int kBubbleStart = 170;

    // The run and the bubbles, pixels.
    struct Steps {
        int BeamEndY = 0;                      // the beam's lower end
        std::array<int, kPeaks> PeakOffset{};  // current (negative) height of each bar
        int BubbleX = 10;
        std::array<int, 3> BubbleY{kBubbleStart, kBubbleStart, kBubbleStart};
    };
    Steps Step;

    // The spectrum is complete once the iron K-alpha centre bar is this high.
    bool SpectrumDone() const { return Step.PeakOffset[0] <= sy(-250); }

private:
    void FormCreate();
    void PaintBoxHauptPaint();
    void TimerStrahlTimer();
    void TimerQuREdTimer();
    void TimerQuYellTimer();
    void Bubbles(size_t row);
    void DrawWave(lk::Color colour);
    void ResetRun();
};

} // namespace metallography
