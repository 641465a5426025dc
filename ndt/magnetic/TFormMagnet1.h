// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zur Magnetpulverprüfung": a text page on what the
// magnetic particle method finds and the field displacement it rests on.
#pragma once

#include "../textpagewindow.h"

#include <span>

namespace ndt {

class TFormMagnet1 : public TextPageWindow {
public:
    TFormMagnet1();

    // The explanation, every line at its design left and top.
    static std::span<const lk::PlacedText> Lines();
};

} // namespace ndt
