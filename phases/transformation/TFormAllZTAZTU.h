// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Allgemeines zu ZTA und ZTU-Schaubilder": a text page on what
// the continuous and isothermal austenitising and transformation diagrams
// show, and on bainite and martensite.
#pragma once

#include "../textpagewindow.h"

namespace phases {

class TFormAllZTAZTU : public TextPageWindow {
public:
    TFormAllZTAZTU();

protected:
    void FormCreate() override;
};

} // namespace phases
