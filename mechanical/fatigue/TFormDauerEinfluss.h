// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Einfluss auf die Dauerfestigkeit": a tree of what influences
// the fatigue strength: four coloured groups on the left (material, component
// shape, loading, environment), each joined by lines to its factors on the right.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormDauerEinfluss : public lk::LessonWindow {
public:
    TFormDauerEinfluss();

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Panel PanelWerk{this, "PanelWerk"};
    lk::Panel PanelKris{this, "PanelKris"};
    lk::Panel PanelBeha{this, "PanelBeha"};
    lk::Panel PanelEige{this, "PanelEige"};
    lk::Panel PanelForm{this, "PanelForm"};
    lk::Panel PanelKerb{this, "PanelKerb"};
    lk::Panel PanelOber{this, "PanelOber"};
    lk::Panel PanelAbme{this, "PanelAbme"};
    lk::Panel PanelBela{this, "PanelBela"};
    lk::Panel PanelBear{this, "PanelBear"};
    lk::Panel PanelMitt{this, "PanelMitt"};
    lk::Panel PanelSpFr{this, "PanelSpFr"};
    lk::Panel PanelUmge{this, "PanelUmge"};
    lk::Panel PanelTemp{this, "PanelTemp"};
    lk::Panel PanelMedi{this, "PanelMedi"};

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
};

} // namespace mechanical
