// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zu Zustandsschaubilder": a text page on what a
// phase diagram tells and how it is plotted.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormAllZudia : public TextPageWindow {
public:
    TFormAllZudia();
};

} // namespace phases
