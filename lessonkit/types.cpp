#include "types.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace lk {

Rect Rect::intersected(const Rect& o) const
{
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.empty())
        return {};
    return r;
}

int Round(double v)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; make sure of it rather than assume.
    if (std::fegetround() != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return r > 0 ? 2147483647 : -2147483647 - 1;
    return static_cast<int>(r);
}

} // namespace lk
