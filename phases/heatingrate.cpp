#include "heatingrate.h"

#include "lessonkit/convert.h"

namespace phases {

std::optional<float> HeatingRate(const std::string& typed)
{
    const double v = lk::StrToFloat(typed);
    if (!(kSlowestHeatingRate < v && v < kFastestHeatingRate))
        return std::nullopt;
    return static_cast<float>(v);
}

std::string HeatingRateText(float rate) { return lk::FloatToStr(rate); }

} // namespace phases
