// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand /
// peritektisches System (schematisch)": two metals A and B with limited solid
// solubility whose diagram has a peritectic line ("Typ 4"). B lowers the
// melting point of A, A raises that of B; at the peritectic line melt and Alpha
// crystals react to Beta crystals, which grow as shells round the Alpha.
//
// Three alloys cool down, each from its own menu item: L(1) (40 % B) ends as
// Alpha and Beta, L(2) (60 % B, the peritectic composition) turns wholly into
// Beta that later segregates Alpha, and L(3) (70 % B) ends as homogeneous Beta.
// A tie line moves down each alloy's two-phase fields, drawn self-erasing on a
// second paint box over the diagram. A fourth item plays pictures of Alpha
// crystals being enveloped by Beta in the white box at the top right.
#pragma once

#include "runengine.h"

#include <span>

namespace phases {

// The curves of the diagram, in pixels (y grows downwards, towards lower temperature).
int Typ4LeftLiquidusY(int x);  // A to the peritectic melt: 48 + 0.00108 (x - 15)²
int Typ4AlphaSolidusY(int x);  // 200 - 0.0072 (x - 165)²
int Typ4AlphaSolvusY(int x);   // 175 + 0.066 (x - 120)²
int Typ4RightLiquidusY(int x); // peritectic melt to B: 34 + 0.0008 (x + 62)²
int Typ4BetaSolidusY(int x);   // P to B: 293 - 0.001 (x - 633)²
int Typ4BetaSolvusY(int x);    // below P: 29 + 0.071 (x - 251)²

class TFormZuTyp4 : public TieBoxWindow {
public:
    TFormZuTyp4();

    // Besides the three alloys': the Alpha-in-Beta pictures and clearing.
    lk::MenuItem AinB{this, "AinB", "&Start/Stop Alpha in Beta "};
    lk::MenuItem Lschenneu1{this, "Lschenneu1", "&Löschen/Neu"};

    lk::Timer TimerAinB{this, "TimerAinB", 50};
    lk::ImageList ImageListAinB{80, 80};

    // Where the cooling lines start.
    static constexpr int kStartY = 20;

    // What the runs change; everything starts again from Steps{}.
    struct Steps {
        int PositionL1 = kStartY; // how far down each alloy's cooling line has come
        int PositionL2 = kStartY;
        int PositionL3 = kStartY;
        int BildL1 = 0; // next picture of each sequence
        int BildL2 = 0;
        int BildL3 = 0;
        int BildAinB = 0;
    };
    Steps Step;

private:
    // The runs, their tables and their stages.
    CoolingRun L1;
    CoolingRun L2;
    CoolingRun L3;
    RunSet Runs;
    CoolingRun* Ticking = nullptr; // the run whose tick is going on
    struct Tables;

    void FormCreate() override;
    void FormPaint();
    void ResetRuns();
    void PaintBoxHauptPaint();
    void AinBClick();
    void Lschenneu1Click();
    void TimerAinBTimer();
    void Tick(CoolingRun& run, const RunTables<TFormZuTyp4, Tie>& tables, int redrawBelow);

    void Melt(CoolingRun& run, std::span<const char* const> memo, lk::Rect caption, lk::Rect frame, lk::Point at);
    void LiquidusReached(int solidPathX, int tieX, int meltX, int y);
    void CaptionBox(lk::Rect box, lk::Point at, const char* text);
    void Captioned(CoolingRun& run, lk::Rect box, lk::Point at, const char* text);

    // Stages more than one run shares.
    void PeritecticLineReached();
    void SolvusCurves();
    void BottomReached();
    // L(1): Alpha and Beta.
    void L1Melt();
    void L1LiquidusReached();
    void L1TwoPhases();
    void L1AlphaBeta();
    // L(2): the peritectic composition, Beta with Alpha segregates.
    void L2Melt();
    void L2LiquidusReached();
    void L2TwoPhases();
    void L2BetaSegregates();
    // L(3): homogeneous Beta.
    void L3Melt();
    void L3LiquidusReached();
    void L3TwoPhases();
    void L3BetaCurves();
    void L3Beta();
    void L3Solid();
};

} // namespace phases
