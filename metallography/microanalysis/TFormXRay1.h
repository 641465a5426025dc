// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Charakteristische Röntgenstrahlen 1": ionisation on a shell
// model of an atom. A primary electron knocks an electron out of the K shell;
// then an electron of the L shell falls into the vacancy and an X-ray photon
// leaves the atom. The atom is laid out in proportion to the window.
#pragma once

#include "xray.h"

namespace metallography {

class TFormXRay1 : public lk::LessonWindow {
public:
    TFormXRay1();

    lk::MenuItem Start1{this, "Start1", "&Primärelektron"};
    lk::MenuItem ZuruckfallendesElektron{this, "ZuruckfallendesElektron", "&Zurückfallendes Elektron"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerPri{this, "TimerPri", 50};
    lk::Timer TimerZurueck{this, "TimerZurueck", 50};

    // The layout, pixels: the atom's centre and the K and L shell radii.
    int AtomCX() const { return Width() / 2; }
    int AtomCY() const { return Height() / 2 - 45; }
    int ShellK() const { return lk::Round(Width() / 7.0); }
    int ShellL() const { return lk::Round(Width() / 3.4); }

    // The animation, pixels; every repaint sets it back to the start (but the
    // photon's amplitude term, which carries over from the previous run).
    struct Steps {
        lk::Point Prim{};  // primary electron (its disc is drawn 28 pixels right of it)
        lk::Point K{};     // the K electron knocked out
        int LX = 0;        // the L electron falling into the vacancy
        int PhotonX = 0;   // photon phase
        int PhotonDrift = 0;
        int PhotonA = 0;   // amplitude term
    };
    Steps Step;

private:
    void FormPaint();
    void ResetRun();
    void TimerPriTimer();
    void TimerZurueckTimer();
    void StopAll();
    lk::Point PhotonPoint() const;
};

} // namespace metallography
