// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "EDX-Spektrum: Gusseisen": a scanning-electron micrograph of
// pearlitic grey cast iron with lamellar graphite, and three EDX spectra
// (cast iron, graphite, pearlite) that grow as bar diagrams, one at a time.
#pragma once

#include "../common.h"

#include <array>

namespace metallography {

class TFormREMEDXGraphit : public lk::LessonWindow {
public:
    TFormREMEDXGraphit();

    lk::MenuItem SpektrumGesamtbild1{this, "SpektrumGesamtbild1", "&Spektrum Gusseisen"};
    lk::MenuItem SpektrumGraphit1{this, "SpektrumGraphit1", "Spektrum &Graphit"};
    lk::MenuItem SpektrumPerlit1{this, "SpektrumPerlit1", "Spektrum &Perlit"};
    lk::MenuItem Neu1{this, "Neu1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Image ImageBild{this, "ImageBild"};
    lk::Timer TimerBild{this, "TimerBild", 50};
    lk::Timer TimerGraphit{this, "TimerGraphit", 50};
    lk::Timer TimerPerlit{this, "TimerPerlit", 50};

    static constexpr int kBars = 16;
    static constexpr int kBaseline = 510;

    // The bar set the growing spectrum uses (design units), and which spectra
    // have been shown since the last reset.
    struct Steps {
        std::array<int, kBars> BarX{};
        std::array<int, kBars> BarTop{};
        std::array<bool, 3> Used{};
    };
    Steps Step;

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
    void StartSpectrum(int spectrum);
    void Grow(int spectrum);
    void StopAll();
    void EnableUnused();
};

} // namespace metallography
