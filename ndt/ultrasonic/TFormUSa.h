// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zur Ultraschallprüfung": a text page on frequencies,
// coupling, the smallest detectable flaw and the two test methods.
#pragma once

#include "../textpagewindow.h"

#include <span>

namespace ndt {

class TFormUSa : public TextPageWindow {
public:
    TFormUSa();

    // The explanation, every line at its design left and top.
    static std::span<const lk::PlacedText> Lines();
};

} // namespace ndt
