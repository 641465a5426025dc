// SPDX-License-Identifier: GPL-3.0-or-later
#include "heatingrate.h"

#include "lessonkit/convert.h"

#include <cmath>
#include <limits>

namespace phases {

std::optional<float> HeatingRate(const std::string& typed)
{
    // StrToFloat has refused every text that is not a finite number.
    const double typedRate = lk::StrToFloat(typed);
    // Beyond the single-precision range there is no rate (nor a defined narrowing).
    if (!(std::fabs(typedRate) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    // The lesson works with the single-precision value, so the range test
    // applies to it: a text just below 1000 that narrows to 1000 draws nothing.
    const float rate = static_cast<float>(typedRate);
    if (!(kSlowestHeatingRate < rate && rate < kFastestHeatingRate))
        return std::nullopt;
    return rate;
}

std::string HeatingRateText(float rate) { return lk::FloatToStr(rate); }

} // namespace phases
