// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zur Röntgenprüfung": a text page on what X-rays are,
// how they arise and how flaws show on the film.
#pragma once

#include "../textpagewindow.h"

#include <span>

namespace ndt {

class TFormRoentgen2 : public TextPageWindow {
public:
    TFormRoentgen2();

    // The explanation, every line at its design left and top.
    static std::span<const lk::PlacedText> Lines();
};

} // namespace ndt
