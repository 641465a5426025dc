// SPDX-License-Identifier: GPL-3.0-or-later
#include "types.h"

#include <algorithm>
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
    // Halves to the even neighbour, worked out from floor() so that the result
    // does not depend on the floating-point rounding mode (and the mode is
    // never changed). v - floor(v) is exact for every double.
    if (!(v >= -2147483648.5 && v <= 2147483647.5))
        return v > 0 ? 2147483647 : -2147483647 - 1; // out of range, and NaN
    const double f = std::floor(v);
    const double frac = v - f;
    double r = f;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0))
        r = f + 1.0;
    if (r > 2147483647.0)
        return 2147483647;
    if (r < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(r);
}

} // namespace lk
