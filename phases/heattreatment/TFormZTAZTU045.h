// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "ZTA/ZTU-Schaubild" for an unalloyed steel with 0.45 % carbon:
// one complete heat treatment in two diagrams that share the temperature axis.
// On the left the isothermal austenitising (ZTA) diagram, in which the steel
// is heated at 130 °C/s to 800 °C and held there; on the right the continuous
// cooling (ZTU) diagram, through which it is then cooled at 0.04, 0.6, 15, 60
// and 600 °C/s, one curve after another. One command runs the whole sequence.
#pragma once

#include "../lessonwindow.h"

namespace phases {

class TFormZTAZTU045 : public lk::LessonWindow {
public:
    TFormZTAZTU045();

    lk::MenuItem Textjanein1{this, "Textjanein1", "&Text ja/nein"};
    lk::MenuItem Austenitisierung{this, "Austenitisierung", "&Austenitisierung und kontinuieliche Abkühlung"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"}; // the overlay the cooling curves are traced on
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};

    lk::Timer TimerZTA{this, "TimerZTA", 50};
    lk::Timer Timer004{this, "Timer004", 50};
    lk::Timer Timer06{this, "Timer06", 50};
    lk::Timer Timer20{this, "Timer20", 50};
    lk::Timer Timer60{this, "Timer60", 50};
    lk::Timer Timer600{this, "Timer600", 50};

    // The point of the path being traced: PaintBoxHaupt pixels while the steel
    // is austenitised, overlay pixels while it cools.
    struct Steps {
        int CurveX = 0;
        float CurveY = 0;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PlaceDiagram();
    void PaintBoxHauptPaint();
    void PaintBoxLogPaint();
    void AustenitisierungClick();
    void LschenNeu1Click();
    void StopAllTimers();

    // Stages of the sequence.
    void TimerZTATimer();
    void Heating();
    void Holding();
    void CoolingTick(int i);
    void CoolingBox();
};

} // namespace phases
