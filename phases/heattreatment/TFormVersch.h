// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Vergütungsschaubild eines C 45": the tempering diagram of a
// steel with 0.45 % carbon. Four commands draw, one each, the tensile
// strength, the yield strength, the reduction of area and the elongation at
// fracture as straight lines over the tempering temperature.
#pragma once

#include "../lessonwindow.h"

namespace phases {

class TFormVersch : public lk::LessonWindow {
public:
    TFormVersch();

    lk::MenuItem Zugfestigkeit1{this, "Zugfestigkeit1", "&Zugfestigkeit"};
    lk::MenuItem Brucheinschnrung1{this, "Brucheinschnrung1", "&Brucheinschnürung"};
    lk::MenuItem Streckgrenze1{this, "Streckgrenze1", "&Streckgrenze"};
    lk::MenuItem Bruchdehnung1{this, "Bruchdehnung1", "&Bruchdehnung"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxTitel{this, "PaintBoxTitel"}; // the title strip, over the top of the diagram
    lk::Timer TimerZug{this, "TimerZug", 50};
    lk::Timer TimerBruchein{this, "TimerBruchein", 50};
    lk::Timer TimerStreck{this, "TimerStreck", 50};
    lk::Timer TimerBruchde{this, "TimerBruchde", 50};

    // Where each curve has got to (PaintBoxHaupt pixels); every curve has its
    // own, so all four may be drawn at the same time.
    struct Pos {
        int x;
        int y;
    };
    struct Steps {
        Pos PosZug{185, 270};
        Pos PosBruchein{185, 355};
        Pos PosStreck{185, 360};
        Pos PosBruchde{185, 445};
    };
    Steps Step;

private:
    void FormPaint();
    void PaintBoxHauptPaint();
    void PaintBoxTitelPaint();
    void CurveStep(int i);
    void Reset();
    Pos& PosOf(int i);
    lk::Timer& TimerOf(int i);
};

} // namespace phases
