// Lesson window "Ultraschallprüfung: Impuls-Echo-Verfahren 2 (schematisch) / mit Fehler":
// the pulse-echo method on a workpiece with an internal flaw. The outer rows of
// the sound beam pass beside the flaw to the back wall; the three middle rows
// hit the flaw and return earlier. The screen shows the flaw echo before the
// back-wall echo, so its position on the time base measures the flaw depth.
#pragma once

#include "lessonkit/lessonkit.h"

#include <array>

namespace ndt {

class TFormUS2 : public lk::Form {
public:
    TFormUS2();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem NeuerImpuls1{this, "NeuerImpuls1", "&Impuls"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerImpuls{this, "TimerImpuls", 50};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The animation's step state (pixels), as the ticks see it.
    struct Steps {
        int DotRadius;
        std::array<int, 9> RowY; // the nine dot rows; 3..5 hit the flaw
        int PulseX;              // outgoing pulse, outer rows
        int EchoX;               // back-wall echo, outer rows
        int FlawPulseX;          // outgoing pulse, middle rows
        int FlawEchoX;           // flaw echo, middle rows
        int TraceLength;         // time base drawn so far
    };
    static Steps StepState();

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void PaintBoxHauptPaint();
    void NeuerImpuls1Click();
    void TimerImpulsTimer();
};

} // namespace ndt
