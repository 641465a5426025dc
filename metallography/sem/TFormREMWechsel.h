// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wechselwirkungen zwischen Primärelektronenstrahl und Probe": what the primary electron
// beam of a scanning electron microscope sets free in the specimen. "&Start" lets the beam grow from
// the pole piece down to the specimen; then four signals leave the impact point at once (secondary
// electrons, backscattered electrons and two characteristic X-ray waves), and when they have arrived
// the detectors that measure them are named.
//
// The scheme is laid out in plain pixels around the middle of the window (the screen up to 1024 x 768
// pixels), not in scaled design units. After the end the timer keeps running and every tick writes the
// detector names again, so they come back after a repaint, until "&Neu Zeichnen" or closing.
#pragma once

#include "../common.h"

namespace metallography {

class TFormREMWechsel : public lk::LessonWindow {
public:
    TFormREMWechsel();

    lk::MenuItem Start{this, "Start", "&Start"};
    lk::MenuItem Stopp1{this, "Stopp1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerWelle{this, "TimerWelle", 50};

    // The beam's lower end at program start, and after every reset.
    static constexpr int kFirstBeamEndY = 70;
    static constexpr int kBeamEndY = 60;
    // How far the signals run (pixels up from the impact point).
    static constexpr int kSignalRise = 240;

    // The run as the ticks see it: the beam's lower end and, for each of the
    // four signals, its offset (pixels) from the impact point.
    struct Steps {
        int BeamEndY = kFirstBeamEndY;
        int SeDX = 0, SeDY = 0;   // secondary electrons
        int BseDX = 0, BseDY = 0; // backscattered electrons
        int WdxDX = 0, WdxDY = 0; // X-rays towards the WDX detector
        int EdxDX = 0, EdxDY = 0; // X-rays towards the EDX detector
    };
    Steps Step;

    // The centre of the scheme: the middle of the window, 40 pixels up.
    lk::Point SchemeCentre() const;

    // Height of the X-ray waves at horizontal offset dx: a sine ripple of 20
    // pixels on a straight rise of `slope` pixels per pixel.
    static int WaveRise(int dx, double slope);

private:
    void FormClose();
    void FormCreate() override;
    void PaintBoxHauptPaint();
    void StartClick();
    void Stopp1Click();
    void TimerWelleTimer();

    void ResetRun();
    void GrowBeam(lk::Point c);
    void SpreadSignals(lk::Point c);
    void NameDetectors(lk::Point c);
};

} // namespace metallography
