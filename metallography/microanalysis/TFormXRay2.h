// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Charakteristische Röntgenstrahlen 2": the six transitions
// behind the K-gamma, K-beta, K-alpha, L-alpha, L-beta and M-alpha lines on a
// shell model with K, L, M and N shells. Each transition moves one electron
// to a lower shell while its photon wave leaves the atom; several may run at
// once. The atom is laid out in proportion to the window.
#pragma once

#include "xray.h"

#include <array>

namespace metallography {

// One transition: which electron falls, how, and where its photon, name and
// path go. Positions are computed from the layout (see TFormXRay2.cpp).
enum class Transition { Kg, Kb, Ka, La, Lb, Ma };

class TFormXRay2 : public lk::LessonWindow {
public:
    TFormXRay2();

    lk::MenuItem KLinien1{this, "KLinien1", "&K-Linien"};
    lk::MenuItem KALPHA1{this, "KALPHA1", "K-&ALPHA"};
    lk::MenuItem KBETA1{this, "KBETA1", "K-&BETA"};
    lk::MenuItem KGAMMA1{this, "KGAMMA1", "K-&GAMMA"};
    lk::MenuItem LLinien1{this, "LLinien1", "&L-Linien"};
    lk::MenuItem LALPHA1{this, "LALPHA1", "L-AL&PHA"};
    lk::MenuItem LBETA1{this, "LBETA1", "L-BE&TA"};
    lk::MenuItem MLinie1{this, "MLinie1", "&M-Linie"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerKg{this, "TimerKg", 50};
    lk::Timer TimerKb{this, "TimerKb", 50};
    lk::Timer TimerKa{this, "TimerKa", 50};
    lk::Timer TimerLa{this, "TimerLa", 50};
    lk::Timer TimerLb{this, "TimerLb", 50};
    lk::Timer TimerMa{this, "TimerMa", 50};

    // The layout, pixels.
    int AtomCX() const { return Width() / 2; }
    int AtomCY() const { return atomCY_; }
    int R(double v) const { return lk::Round(v); }
    int W() const { return Width(); }
    int H() const { return Height(); }

    // Each transition's electron (e0 ... e5 in table order) and photon phase
    // and amplitude term; every repaint sets them back.
    struct Wave {
        lk::Point Electron{};
        int P = 0;
        int A = 0;
    };
    struct Steps {
        std::array<Wave, 6> Run{};
    };
    Steps Step;

    // The electron's start (before any tick) of a transition.
    lk::Point ElectronStart(Transition t) const;

private:
    void FormCreate() override;
    void FormPaint();
    void ResetRuns();
    void Tick(Transition t);
    void StopAll();
    lk::Timer& TimerOf(Transition t);

    int atomCY_ = 0;
};

} // namespace metallography
