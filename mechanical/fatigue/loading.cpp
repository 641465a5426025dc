// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading.h"

#include "lessonkit/convert.h"

#include <cstdlib>

namespace mechanical {

namespace {

// The four labels start and end with a space, so each is written with a margin inside its text
// box.
constexpr const char* kPulsatingTension = " Beanspruchung im Zugschwellbereich ";
constexpr const char* kPulsatingCompression = " Beanspruchung im Druckschwellbereich ";
constexpr const char* kAlternating = " Beanspruchung im Wechselbereich ";
constexpr const char* kPurelyAlternating = " Reine Wechselbeanspruchung ";

} // namespace

// Example: typed amplitude -300 and mean 150 give amplitude 150, mean 75 and peak 225, which is
// over kMaxPeak, so nothing is returned; 200 and 100 give {100, 50, 150}.
std::optional<Loading> FitLoading(int typedAmplitude, int typedMean)
{
    // Halving first keeps both magnitudes within 2^30, so nothing here overflows.
    const int amplitude = std::abs(typedAmplitude / 2);
    const int mean = typedMean / 2;
    const long long peak = static_cast<long long>(std::abs(mean)) + amplitude;
    if (peak > kMaxPeak)
        return std::nullopt;
    return Loading{amplitude, mean, static_cast<int>(peak)};
}

std::optional<Loading> TypedLoading(const std::string& amplitudeText, const std::string& meanText)
{
    const int typedAmplitude = lk::StrToInt(amplitudeText);
    const int typedMean = lk::StrToInt(meanText);
    return FitLoading(typedAmplitude, typedMean);
}

std::vector<const char*> RangeLabels(const Loading& load)
{
    const int a = load.Amplitude;
    const int m = load.Mean;
    std::vector<const char*> labels;
    // With integers, a - m < 1 means the mean is at least the amplitude, so the wave never goes
    // below the time axis; a = 50, m = 50 gets only this label.
    if (a - m < 1)
        labels.push_back(kPulsatingTension);
    if (a + m < 1)
        labels.push_back(kPulsatingCompression);
    // The m != 0 test leaves a load with no mean to the purely alternating label alone; a = 50, m
    // = 20 gets only this label.
    if (a - m > 0 && a + m > 0 && m != 0)
        labels.push_back(kAlternating);
    if (m == 0)
        labels.push_back(kPurelyAlternating);
    return labels;
}

} // namespace mechanical
