// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wechselbiegemaschine (schematisch)": an alternating bending
// fatigue machine. A double eccentric drives a connecting rod and a drive
// rocker that bends a flat specimen to and fro against a measuring rocker with
// a spring and two dial gauges; a formula area explains the stress amplitude.
// "&Start" turns the eccentric in quarter turns, "S&topp" halts it.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

// The moving points of the mechanism at crank angle a (degrees), in paint-box
// pixels before rounding.
struct MechanismPoints {
    struct P {
        long double x, y;
    };
    P P0; // centre of the first eccentric
    P P1; // crank pin of the double eccentric
    P P2; // head of the connecting rod
    P P3; // outer end of the drive rocker
    P P4; // loaded end of the specimen
};
MechanismPoints MechanismAt(long double a);

// The crank counter after one quarter turn backwards, kept within (-360, 0].
int NextCrank(int counter);

class TFormDauerWBM : public lk::LessonWindow {
public:
    TFormDauerWBM();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Stopp1{this, "Stopp1", "S&topp"};
    lk::MenuItem Neu1{this, "Neu1", "&Neu"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerRot{this, "TimerRot", 50};

    // The angle the mechanism is drawn at; every paint shows it at 90 degrees.
    struct Steps {
        long double Angle = 90;
    };
    Steps Step;
    // The angles of the motion: each tick turns it back by 90 degrees, and the
    // drawn angle is the counter + 90. It is never reset, so a new run goes on
    // from where the last one stopped.
    int CrankCounter = 0;

private:
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void Neu1Click();
    void TimerRotTimer();
    void DrawMoving(lk::Canvas& c, const MechanismPoints& p, int rockerY, int springShift);
};

} // namespace mechanical
