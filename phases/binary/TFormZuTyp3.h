// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand /
// eutektisches System (schematisch)": two metals A and B that mix completely in
// the melt and partly in the solid ("Typ 3"). The liquidus falls in a V to the
// eutectic point C; the solidus curves run from the melting points to the ends
// D and E of the eutectic line, and the solvus curves below D and E show how
// the solubility shrinks on cooling.
//
// Four alloys cool down, each from its own menu item: L(1) (6 % B) becomes a
// homogeneous Alpha solid solution, L(2) (40 % B) primary Alpha, then eutectic,
// then Beta segregates, L(3) (60 % B) solidifies at once as eutectic, and L(4)
// (92 % B) becomes homogeneous Beta that later segregates Alpha. A tie line
// moves down each alloy's two-phase fields, drawn self-erasing on a second
// paint box over the diagram.
#pragma once

#include "runengine.h"

#include <span>

namespace phases {

// The curves of the diagram, in pixels (y grows downwards, towards lower temperature).
int Typ3LeftLiquidusY(int x);  // A to C: 48 + 0.0013 (x + 70)²
int Typ3LeftSolidusY(int x);   // A to D: 247 - 0.009 (x - 165)²
int Typ3LeftSolvusY(int x);    // below D: 184 + 0.11 (x - 130)²
int Typ3RightLiquidusY(int x); // C to B: 63 + 0.0011 (x - 677)²
int Typ3RightSolidusY(int x);  // E to B: 248 - 0.0224 (x - 400)²
int Typ3RightSolvusY(int x);   // below E: 75 + 0.05 (x - 380)²

class TFormZuTyp3 : public TieBoxWindow {
public:
    TFormZuTyp3();

    // Besides the first three alloys': the fourth alloy and clearing.
    lk::MenuItem StartL4{this, "StartL4", "Start/Stopp&L4"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::Timer TimerL4{this, "TimerL4", 50};
    lk::ImageList ImageListL4{80, 80};

    // Where the cooling lines start.
    static constexpr int kStartY = 19;

    // What the runs change; everything starts again from Steps{}.
    struct Steps {
        int PositionL1 = kStartY; // how far down each alloy's cooling line has come
        int PositionL2 = kStartY;
        int PositionL3 = kStartY;
        int PositionL4 = kStartY;
        int BildL1 = 0; // next picture of each run
        int BildL2 = 0;
        int BildL3 = 0;
        int BildL4 = 0;
    };
    Steps Step;

private:
    // The runs, their tables and their stages.
    CoolingRun L1;
    CoolingRun L2;
    CoolingRun L3;
    CoolingRun L4;
    RunSet Runs;
    struct Tables;

    void FormCreate() override;
    void FormPaint();
    void ResetRuns();
    void PaintBoxHauptPaint();
    void LschenNeu1Click();
    void Tick(CoolingRun& run, const RunTables<TFormZuTyp3, Tie>& tables);

    void CaptionBox(int left, int right, lk::Point at, const char* text);
    void Melt(CoolingRun& run, std::span<const char* const> memo, lk::Rect outline, int captionLeft, lk::Point at);
    void TraceCurve(int (*curve)(int), lk::Point from, int toX);
    void SolvusCurves(int leftToX, lk::Point rightFrom);
    void SolvusCurvesFromDE();
    void SolidAtAxis(const CoolingRun& run, int lineBottomY);

    // L(1): homogeneous Alpha.
    void L1Melt();
    void L1FirstCrystals();
    void L1Solid();
    // L(2): primary Alpha, eutectic, Beta segregates.
    void L2Melt();
    void L2FirstCrystals();
    void L2Eutectic();
    void L2Segregates();
    void L2AtAxis();
    // L(3): the eutectic alloy.
    void L3Melt();
    void L3Eutectic();
    void L3AtAxis();
    // L(4): homogeneous Beta, then Alpha segregates.
    void L4Melt();
    void L4FirstCrystals();
    void L4LineDown();
    void L4Solid();
    void L4SolvusReached();
    void L4AtAxis();
};

} // namespace phases
