// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Bereiche der Dauerschwingbeanspruchung": the learner types a
// stress amplitude and a mean stress (N/mm²); "&Start" traces the resulting
// sinusoidal stress over time in a stress-time diagram and names the loading
// range it makes (pulsating tension or compression, alternating, purely
// alternating).
#pragma once

#include "../lessonwindow.h"
#include "loading.h"

namespace mechanical {

class TFormDauer1 : public lk::LessonWindow {
public:
    TFormDauer1();

    lk::MenuItem Neu1{this, "Neu1", "&Neu"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Edit EditAmpli{this, "EditAmpli"}; // stress amplitude in N/mm²
    lk::Edit EditMitte{this, "EditMitte"}; // mean stress in N/mm²
    lk::Button ButtonStart{this, "ButtonStart", "&Start"};
    lk::Timer TimerSchwing{this, "TimerSchwing", 50};

    // The trace: the load it draws and where it stands. Steps{} is the idle
    // lesson; a new "&Start" keeps the position and continues with its load.
    struct Steps {
        Loading Load;
        int SignalX = 72;         // the trace point lies at x = SignalX - 40
        float SignalValue = 0.0f; // last deflection in pixels (negative = upwards)
        friend bool operator==(const Steps&, const Steps&) = default;
    };
    Steps Step;

    // The trace ends at x = 700, where SignalX reaches this value.
    static constexpr int kEndX = 740;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void ButtonStartClick();
    void Neu1Click();
    void TimerSchwingTimer();
    void Reset();
};

} // namespace mechanical
