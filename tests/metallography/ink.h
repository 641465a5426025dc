// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pixels of one colour lie in a take of a window or paint box.
#pragma once

#include "harness/harness.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace metallography::test {

// Bounding box of the pixels of `colour` inside r (in the take's coordinates); empty if none.
inline lk::Rect ink(const lk::test::Pixels& take, std::uint32_t colour, const lk::Rect& r)
{
    lk::Rect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = std::max(r.top, take.area.top); y < std::min(r.bottom, take.area.bottom); ++y)
        for (int x = std::max(r.left, take.area.left); x < std::min(r.right, take.area.right); ++x)
            if (take.at(x, y) == colour)
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1), std::max(b.bottom, y + 1)};
    return b.left == INT_MAX ? lk::Rect{} : b;
}

} // namespace metallography::test
