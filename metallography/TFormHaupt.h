// SPDX-License-Identifier: GPL-3.0-or-later
// Start window of lesson_metallography: a yellow title panel on a colour
// gradient, and a menu with only three commands: end, overview, info.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormHaupt : public lk::Form {
public:
    TFormHaupt();

    lk::CloseMenuItem Beenden1{this, "Beenden1"};
    lk::MenuItem bersicht1{this, "bersicht1", "&Übersicht"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
    lk::Panel Panel1{this, "Panel1"};
    lk::Label Label1{this, "Label1", "Makroskopie/Mikroskopie"};
    lk::Label Label2{this, "Label2", "und Analytik "};
    lk::Label Label3{this, "Label3", "in der Metallographie"};
    lk::StatusBar StatusBar1{this, "StatusBar1"};

    // The gradient: 255 lines of 3 pixels, one every 3 pixels from y = 3 down
    // to y = 765, fading from yellow over grey to blue.
    static constexpr int kGradientLines = 255;
    static constexpr int kGradientPitch = 3;
    static lk::Color GradientColour(int i) { return lk::rgb(256 - i, 255 - i, i - 1); }

private:
    void FormCreate();
    void FormPaint();
};

} // namespace metallography
