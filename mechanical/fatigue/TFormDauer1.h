// Lesson window "Bereiche der Dauerschwingbeanspruchung": the learner types a
// stress amplitude and a mean stress (N/mm²); "&Start" traces the resulting
// sinusoidal stress over time in a stress-time diagram and names the loading
// range it makes (pulsating tension or compression, alternating, purely
// alternating).
#pragma once

#include "../lessonwindow.h"

#include <optional>
#include <vector>

namespace mechanical {

// A load as the diagram draws it: amplitude and mean stress in pixels (half the
// typed N/mm², truncated towards zero), the amplitude as its magnitude (a
// negative amplitude is the same load half a period later).
struct Loading {
    int Amplitude = 0;
    int Mean = 0;
    int Peak = 0; // |Mean| + Amplitude: how far the wave reaches from the time axis
    friend bool operator==(const Loading&, const Loading&) = default;
};

// The highest peak the plot holds: 200 pixels = 400 N/mm².
constexpr int kMaxPeak = 200;

// The load of a typed pair, or nothing when its wave would leave the plot.
// Any pair of 32-bit values is safe.
std::optional<Loading> FitLoading(int typedAmplitude, int typedMean);

// The names of the loading ranges a load falls in, in the order they are
// written over each other (a load of zero falls in three).
std::vector<const char*> RangeLabels(const Loading& load);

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
