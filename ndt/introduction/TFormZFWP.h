// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Einleitung zur zerstörungsfreien Werkstoffprüfung": a text page on
// the aim of non-destructive testing and what each of its four methods finds.
#pragma once

#include "../textpagewindow.h"

#include <span>

namespace ndt {

class TFormZFWP : public TextPageWindow {
public:
    TFormZFWP();

    // The explanation, every line at its design left and top.
    static std::span<const lk::PlacedText> Lines();
};

} // namespace ndt
