// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Abfahren eines Werkstückes mit einem Ultraschallprüfkopf":
// the learner scans a test plate by hand. After "&Start" a round probe follows
// the mouse pointer over the plate; the oscilloscope screen beside it shows the
// transmitted pulse and the back-wall echo, and whenever the probe stands over
// one of the seven hidden flaws a flaw echo at a position that depends on the
// flaw's depth. Some of the sound is then reflected by the flaw, so the
// back-wall echo shows lower. There is no timer: everything happens as the
// mouse moves.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormUS3 : public lk::LessonWindow {
public:
    TFormUS3();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Beenden1{this, "Beenden1", "&Beenden"};
    // Plate, flaws and screen are drawn on PaintBoxProbe; the transparent
    // PaintBoxHaupt lies on top of it and takes the mouse movements.
    lk::PaintBox PaintBoxProbe{this, "PaintBoxProbe"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Shape Shape1{this, "Shape1", lk::stCircle}; // the probe

    // Whether the probe follows the pointer: set by "&Start", cleared by
    // "&Beenden". Nothing resets it on closing, so it carries over to the next
    // opening.
    struct Steps {
        bool ScanOn = false;
    };
    Steps Step;

private:
    void FormCreate() override;
    void PaintBoxProbePaint();
    void PaintBoxHauptMouseMove(int x, int y);
    void Start1Click();
    void Beenden1Click();
};

} // namespace ndt
