// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Durchstrahlung mit Röntgenstrahlen (schematisch)": an X-ray
// tube beside a workpiece with a shrinkage cavity (Lunker).
//
// Electrons leave the glowing cathode (the filament at the bottom of the tube)
// and are accelerated up to the inclined anode; where they hit it they are
// braked and release X-ray quanta, which fly to the right through the
// workpiece. The cavity absorbs less than the metal around it, so the film
// behind the workpiece is blackened more at its height: the diagram beside
// the workpiece shows the blackening over the height, bulging at the cavity.
//
// Two electron waves (A and B) and their two fans of quanta run interleaved
// and endlessly, each on its own 1 ms timer, until "S&topp". Positions are
// design units scaled by the window's factors; the per-tick steps are pixels
// and the same on every screen.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <array>
#include <cstddef>

namespace ndt {

class TFormRoentgen1 : public lk::LessonWindow {
public:
    TFormRoentgen1();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Stopp1{this, "Stopp1", "S&topp"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxSchwarz{this, "PaintBoxSchwarz"};
    lk::Timer TimerKathode1{this, "TimerKathode1", 1};
    lk::Timer TimerKathode2{this, "TimerKathode2", 1};
    lk::Timer TimerRoentgen1{this, "TimerRoentgen1", 1};
    lk::Timer TimerRoentgen2{this, "TimerRoentgen2", 1};

    // A set of n moving dots (pixels).
    template <std::size_t N>
    struct Dots {
        std::array<int, N> X{};
        std::array<int, N> Y{};
    };
    // The animation's step state, as the ticks see it; all 0 until the
    // creation handler scales the start values.
    struct Steps {
        int DotR = 0;           // radius of every dot
        Dots<6> ElecA, ElecB;   // the two electron waves
        Dots<9> QuantA, QuantB; // the quanta each wave released at the anode
    };
    Steps Step;

private:
    void FormCreate() override;
    void StartWaves();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxSchwarzPaint();
    void Start1Click();
    void Stopp1Click();
    void TimerKathode1Timer();
    void TimerKathode2Timer();
    void TimerRoentgen1Timer();
    void TimerRoentgen2Timer();
};

} // namespace ndt
