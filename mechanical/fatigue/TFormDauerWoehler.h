// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Aufnahme einer Wöhlerlinie einer weichgeglühten und
// kugelgestrahlten Aluminiumlegierung AlMg4,5Mn": the learner records the
// Wöhler curves of a soft-annealed and a shot-peened aluminium alloy series by
// series. Each amplitude item runs a series: the alternating stress is drawn
// as a sine wave over time on the left, and at its end the six specimens'
// cycles to failure appear as dots at that amplitude in the Wöhler diagram on
// the right. Once all ten series are done, the lines of 10 %, 50 % and 90 %
// failure probability can be drawn through the scatter. All results are the
// lesson's fixed data.
#pragma once

#include "../lessonwindow.h"

#include <array>

namespace mechanical {

class TFormDauerWoehler : public lk::LessonWindow {
public:
    TFormDauerWoehler();

    lk::MenuItem SpannampWeich{this, "SpannampWeich", "&Weichgeglüht"};
    lk::MenuItem WeichSp180{&SpannampWeich, "WeichSp180", "Spannungsamplitude 180 N/qmm"};
    lk::MenuItem WeichSp160{&SpannampWeich, "WeichSp160", "Spannungsamplitude 160 N/qmm"};
    lk::MenuItem WeichSp140{&SpannampWeich, "WeichSp140", "Spannungsamplitude 140 N/qmm"};
    lk::MenuItem WeichSp130{&SpannampWeich, "WeichSp130", "Spannungsamplitude 130 N/qmm"};
    lk::MenuItem WeichSp120{&SpannampWeich, "WeichSp120", "Spannungsamplitude 120 N/qmm"};
    lk::MenuItem SpannampKugel{this, "SpannampKugel", "&Kugelgestrahlt"};
    lk::MenuItem KugelSp200{&SpannampKugel, "KugelSp200", "Spannungsamplitude 200 N/qmm"};
    lk::MenuItem KugelSp185{&SpannampKugel, "KugelSp185", "Spannungsamplitude 185 N/qmm"};
    lk::MenuItem KugelSp170{&SpannampKugel, "KugelSp170", "Spannungsamplitude 170 N/qmm"};
    lk::MenuItem KugelSp160{&SpannampKugel, "KugelSp160", "Spannungsamplitude 160 N/qmm"};
    lk::MenuItem KugelSp150{&SpannampKugel, "KugelSp150", "Spannungsamplitude 150 N/qmm"};
    lk::MenuItem Wahrscheinlichkeiten{this, "Wahrscheinlichkeiten", "&Bruchwahrscheinlichkeit"};
    lk::MenuItem WahrscheinW0{&Wahrscheinlichkeiten, "WahrscheinW0", "Weichgeglüht 10%"};
    lk::MenuItem WahrscheinK0{&Wahrscheinlichkeiten, "WahrscheinK0", "Kugelgestrahlt 10%"};
    lk::MenuItem WahrscheinW50{&Wahrscheinlichkeiten, "WahrscheinW50", "Weichgeglüht 50%"};
    lk::MenuItem WahrscheinK50{&Wahrscheinlichkeiten, "WahrscheinK50", "Kugelgestrahlt 50%"};
    lk::MenuItem WahrscheinW100{&Wahrscheinlichkeiten, "WahrscheinW100", "Weichgeglüht 90%"};
    lk::MenuItem WahrscheinK100{&Wahrscheinlichkeiten, "WahrscheinK100", "Kugelgestrahlt 90%"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};   // title and stress-time plot
    lk::PaintBox PaintBoxWoehler{this, "PaintBoxWoehler"}; // the Wöhler diagram, over the right part
    lk::Timer TimerSchwing{this, "TimerSchwing", 50};

    static constexpr int kSeries = 10;     // five amplitudes per condition, soft-annealed first
    static constexpr int kLines = 6;       // probability lines, in the diagram's order W 10/50/90 %, K 10/50/90 %

    // A running series and the results obtained so far. Steps{} is the lesson
    // with nothing recorded.
    struct Steps {
        int CycleStep = 72;      // time step of the running series, 2 per tick
        float WaveValue = 0.0f;  // current deflection of the wave in pixels (negative = upwards)
        int AmplitudeSoft = 0;   // pixels; 0 = no soft-annealed series running
        int AmplitudePeened = 0; // the same for the shot-peened series
        std::array<bool, kSeries> SeriesDone{};
        std::array<bool, kLines> LineShown{};
    };
    Steps Step;
    // The colour the diagram's labels are written in: black until a
    // probability line has been drawn, then the colour of the last line drawn
    // by the previous paint. It belongs to the diagram's canvas, not to a
    // recording, so a reset keeps it.
    lk::Color LabelColour = lk::clBlack;

private:
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxWoehlerPaint();
    void StartSeries(int series);
    void ShowLine(int line);
    void NeuZeichnen1Click();
    void Reset();
    void TimerSchwingTimer();

    std::array<lk::MenuItem*, kSeries> seriesItems_;
    std::array<lk::MenuItem*, kLines> lineItems_; // in the diagram's order
};

} // namespace mechanical
