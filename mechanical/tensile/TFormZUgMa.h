// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit
// Standardprobe": a tensile testing machine in section. On "&Start" the
// moving crosshead rises until the specimen's upper head sits in the fixed
// upper grip, then pulls down in slow steps of five seconds while the gauge
// length stretches, until the specimen breaks.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormZUgMa : public lk::LessonWindow {
public:
    TFormZUgMa();

    lk::MenuItem Start{this, "Start", "&Start"};
    lk::MenuItem Neu{this, "Neu", "&Neu"};
    // The machine is painted on PaintBoxHaupt; PaintBoxBew covers the same
    // area and has no paint handler: the moving parts are drawn on it.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxBew{this, "PaintBoxBew"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerBew{this, "TimerBew", 100};

    // The height of the moving crosshead above the machine's bottom line, and
    // whether it is still rising to clamp the specimen or already pulling.
    struct Steps {
        int CrossheadPos = 170;
        bool Pulling = false;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void StartClick();
    void NeuClick();
    void TimerBewTimer();
    void Rise();
    void Clamp();
    void Pull();
    void Break();
};

} // namespace mechanical
