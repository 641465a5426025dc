// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Schematische Darstellung der Temperaturführung verschiedenen
// Glühverfahren": the steel corner of the iron-carbon diagram, in which six
// commands mark the temperature ranges of the annealing processes with broad
// coloured bands (five drawn as a short animation, coarse-grain annealing at
// once), name them and add a description of each process to the memo.
#pragma once

#include "../exclusive.h"
#include "../lessonwindow.h"

namespace phases {

class TFormGlueh : public lk::LessonWindow {
public:
    TFormGlueh();

    lk::MenuItem Normal{this, "Normal", "&Normalglühen"};
    lk::MenuItem Diffusionsgluehen{this, "Diffusionsgluehen", "&Diffusionsglühen"};
    lk::MenuItem Grobkorn{this, "Grobkorn", "&Grobkornglühen"};
    lk::MenuItem Arm{this, "Arm", "&Spannungsfreiglühen"};
    lk::MenuItem Re{this, "Re", "&Rekristallisationsglühen"};
    lk::MenuItem Weich{this, "Weich", "&Weichglühen"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::PaintBox PaintBoxHinterg{this, "PaintBoxHinterg"}; // the background behind the diagram
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerNormal{this, "TimerNormal", 1};
    lk::Timer TimerHomo{this, "TimerHomo", 1};
    lk::Timer TimerArm{this, "TimerArm", 1};
    lk::Timer TimerRe{this, "TimerRe", 1};
    lk::Timer TimerWeich{this, "TimerWeich", 1};

    // The point the animated bands share (PaintBoxHaupt pixels).
    struct Steps {
        int CurveX = 0;
        float CurveY = 0;
    };
    Steps Step;

    // The animated bands by number.
    enum Band { kNormal, kHomo, kArm, kRe, kWeich };

private:
    void FormPaint();
    void PaintBoxHintergPaint();
    void PaintBoxHauptPaint();
    void StartBand(int band);
    void BandStep(int band);
    void DrawBand(int band);
    void BandEnded(int band);
    void GrobkornClick();
    void AppendBlock(int process);
    void Clear();

    lk::MenuItem* const bandItems_[5] = {&Normal, &Diffusionsgluehen, &Arm, &Re, &Weich};
    ExclusiveRuns Runs{{&Normal, &Diffusionsgluehen, &Arm, &Re, &Weich},
                       {&TimerNormal, &TimerHomo, &TimerArm, &TimerRe, &TimerWeich}};
};

} // namespace phases
