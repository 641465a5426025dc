// SPDX-License-Identifier: GPL-3.0-or-later
// The heating rate a learner types into the continuous ZTA lessons. Kept free
// of the toolkit so that it can be tested and fuzzed on its own.
#pragma once

#include <optional>
#include <string>

namespace phases {

// Heating rates the diagram can show, in °C/min, both bounds excluded. The
// input label asks for 2 to 999; anything strictly between these is drawn.
constexpr double kSlowestHeatingRate = 1.5;
constexpr double kFastestHeatingRate = 1000;

// The typed text as a heating rate in °C/min. A text that is no number throws
// lk::ConvertError ("'<text>' ist kein gültiger Gleitkommawert"); a number
// outside the drawable range gives no rate. The text is read as a double and
// narrowed to single precision, the lesson's own precision; the range test
// applies to the narrowed value, so an accepted rate is always one the field
// accepts again when written back.
std::optional<float> HeatingRate(const std::string& typed);

// The text an accepted rate is written back as: the shortest decimal that
// reads back as the same single-precision value ("2.5", "150", "999.9").
std::string HeatingRateText(float rate);

} // namespace phases
