// Lesson window "Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch) / ohne Fehler":
// the pulse-echo method on a sound workpiece. "&Impuls" sends a sound pulse
// from the probe through the workpiece; the back wall reflects it, and the
// oscilloscope screen shows the transmitted signal and the back-wall echo,
// whose distance on the time base measures the workpiece thickness.
#pragma once

#include "lessonkit/lessonkit.h"

#include <array>

namespace ndt {

class TFormUS1 : public lk::Form {
public:
    TFormUS1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem NeuerImpuls1{this, "NeuerImpuls1", "&Impuls"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerImpuls{this, "TimerImpuls", 50};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The animation's step state (pixels), as the ticks see it.
    struct Steps {
        int DotRadius;
        std::array<int, 9> RowY; // the nine dot rows of the sound beam
        int PulseX;              // outgoing pulse
        int EchoX;               // back-wall echo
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
