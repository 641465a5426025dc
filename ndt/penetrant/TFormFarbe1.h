// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zum Farbeindringverfahren": a text page on what the
// dye penetrant method finds and the capillary action it uses.
#pragma once

#include "../textpagewindow.h"

#include <span>

namespace ndt {

class TFormFarbe1 : public TextPageWindow {
public:
    TFormFarbe1();

    // The explanation, every line at its design left and top.
    static std::span<const lk::PlacedText> Lines();
};

} // namespace ndt
