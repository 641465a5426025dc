// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Entstehung von Zustandsschaubildern": a text page on how phase
// diagrams are obtained by thermal analysis, with hold points and kink points.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormEntZu : public TextPageWindow {
public:
    TFormEntZu();
};

} // namespace phases
