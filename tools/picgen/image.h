// SPDX-License-Identifier: GPL-3.0-or-later
// Raster images for the picture generator: 0xAARRGGBB pixels, alpha 0 means
// masked (the image list's background colour shows there), anything else opaque.
//
// Everything that decides a pixel must be deterministic on every machine: use
// the generator's own random numbers (rng.h), integer arithmetic or plain
// IEEE operations (+ - * / sqrt); no libm transcendental functions whose last
// bits differ between library versions (use the helpers in mathx.h instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picgen {

using Argb = std::uint32_t;

constexpr Argb rgb(int r, int g, int b)
{
    return 0xFF000000u | (static_cast<Argb>(r & 0xFF) << 16) | (static_cast<Argb>(g & 0xFF) << 8) | static_cast<Argb>(b & 0xFF);
}
constexpr Argb kMasked = 0x00000000u;

struct Image {
    int w = 0;
    int h = 0;
    std::vector<Argb> px;

    Image() = default;
    Image(int width, int height, Argb fill = rgb(255, 255, 255))
        : w(width), h(height), px(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Argb at(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
    void set(int x, int y, Argb c)
    {
        if (inside(x, y))
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
    }
    friend bool operator==(const Image&, const Image&) = default;
};

} // namespace picgen
