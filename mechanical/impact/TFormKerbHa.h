// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kerbschlagbiegeversuch (DIN 50115, DIN EN 10045-1):
// Pendelschlagwerk (schematisch)": a pendulum impact tester. On "&Start" the
// hammer, raised on the right, swings down through the notched specimen and
// rises on the other side to a lower height; the drop height H and the rise
// height h are dimensioned at the end, and the panel below states the impact
// energy Av = F(H - h). A small drawing shows the specimen with its V-notch
// between the supports, the striking edge above it.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

// The pendulum: pivot (260, 220) in PaintBoxHaupt, angles in degrees
// clockwise from straight up. HammerCentre is the centre of the hammer
// (radius 159.2), ArmEnd the end of the drawn arm line (radius 127.36).
lk::Point HammerCentre(int angle);
lk::Point ArmEnd(int angle);

class TFormKerbHa : public lk::LessonWindow {
public:
    TFormKerbHa();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Neu1{this, "Neu1", "&Löschen/Neu"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBox3achsig{this, "PaintBox3achsig"};
    lk::PaintBox PaintBoxProbe{this, "PaintBoxProbe"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerHammer1{this, "TimerHammer1", 50};

    // The swing: the angle the next tick draws the hammer at, and the angle
    // the previous tick drew it at (drawn again to wipe it).
    struct Steps {
        int HammerAngle = 0;
        int HammerPrevAngle = 0;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBox3achsigPaint();
    void PaintBoxProbePaint();
    void Start1Click();
    void Neu1Click();
    void TimerHammer1Timer();
    void MoveHammer();
    void Finish();
};

} // namespace mechanical
