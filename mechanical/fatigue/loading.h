// SPDX-License-Identifier: GPL-3.0-or-later
// The load the learner types into the loading-case lesson ("Bereiche der
// Dauerschwingbeanspruchung"): a stress amplitude and a mean stress in N/mm²,
// and the loading ranges they make. Kept free of the toolkit so that it can be
// tested and fuzzed on its own.
#pragma once

#include <optional>
#include <string>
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

// The load of the two fields' texts as "&Start" reads them: both are converted
// to integers before anything else, the amplitude first; a text that is not an
// integer throws lk::ConvertError ("'<text>' ist kein gültiger Integerwert").
std::optional<Loading> TypedLoading(const std::string& amplitudeText, const std::string& meanText);

// The names of the loading ranges a load falls in, in the order they are
// written over each other (a load of zero falls in three).
std::vector<const char*> RangeLabels(const Loading& load);

} // namespace mechanical
