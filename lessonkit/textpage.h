// SPDX-License-Identifier: GPL-3.0-or-later
// A page of explanation: a coloured sheet over the whole of a paint box,
// outlined with the box's pen, and lines of prose written on it, first the
// black ones, then the blue ones (a blue line starting where a black one
// starts highlights that sentence's opening words).
#pragma once

#include "components.h"
#include "draw.h"
#include "form.h"

#include <span>

namespace lk {

struct TextPage {
    Color Sheet;
    int FontHeight; // in table units, scaled vertically like the lines
    std::span<const PlacedText> Black;
    std::span<const PlacedText> Blue = {};
};

// Paints `page` on `box` with the box's font face; the lines and the font
// height are in table units converted by `scaling`.
void PaintTextPage(PaintBox& box, const TextPage& page, const Scaling& scaling = {});

} // namespace lk
