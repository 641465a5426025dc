// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild mit vollkommener Löslichkeit im flüssigen und
// vollkommener Unlöslichkeit im festen Zustand (schematisch)": two metals A and B
// that mix completely in the melt but not at all in the solid ("Typ 2"). The
// liquidus falls from both melting points A* and B* in a V to the eutectic point
// C; the eutectic line at T(Eu) is the solidus of every alloy.
//
// Three alloys cool down, each from its own menu item: L(1) below the eutectic
// composition (40 % B) first grows pure A crystals (Alpha-K), L(2) at the
// eutectic composition (60 % B) solidifies at once as eutectic, and L(3) above
// it (80 % B) first grows pure B crystals (Beta-K). For L(1) and L(3) the tie
// line joins the pure crystals on the A or B axis to the remaining melt on the
// liquidus, and the lever rule gives the crystal and melt fractions.
//
// Three paint boxes share the diagram's rectangle (the diagram, the auxiliary
// verticals and the tie line, both drawn self-erasing); two half-width boxes
// over it paint the lever strips of L(1) and L(3), and two invisible boxes over
// the strips draw the lever figures when clicked.
#pragma once

#include "../lessonwindow.h"
#include "runengine.h"

#include <span>

namespace phases {

// The V of the liquidus, in pixels of the diagram (y grows downwards, towards
// lower temperature): from A* (x = 20) down to C (x = 296), and from C up to B*
// (x = 480).
int EutecticLeftLiquidusY(int x);  // 48 + 0.0013 (x + 70)²
int EutecticRightLiquidusY(int x); // 62 + 0.0011 (x - 677)²

// Mass fraction of the crystals in % by the lever rule (truncated): on the tie
// line from the crystals at crystalX to the melt at meltX, the arm from the
// alloy to the melt over the whole tie line. Works from either side.
int CrystalShare(int crystalX, int meltX, int alloyX);

class TFormZuTyp2 : public lk::LessonWindow {
public:
    TFormZuTyp2();

    lk::MenuItem Startunter{this, "Startunter", "Start/Stopp &untereutektisch"};
    lk::MenuItem Starteutektisch{this, "Starteutektisch", "Start/Stopp &eutektisch"};
    lk::MenuItem Startueber{this, "Startueber", "Start/Stopp &übereutektisch"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    // In z-order, the lowest first.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxHilfslinien{this, "PaintBoxHilfslinien"};
    lk::PaintBox PaintBoxUmwandlung{this, "PaintBoxUmwandlung"};
    lk::PaintBox PaintBoxHebel1{this, "PaintBoxHebel1"};
    lk::PaintBox PaintBoxHebel2{this, "PaintBoxHebel2"};
    lk::PaintBox PaintBoxHand1{this, "PaintBoxHand1"};
    lk::PaintBox PaintBoxHand2{this, "PaintBoxHand2"};
    lk::Edit EditA{this, "EditA"};       // Alpha-K fraction of L(1) in %
    lk::Edit EditSch1{this, "EditSch1"}; // melt fraction of L(1)
    lk::Edit EditB{this, "EditB"};       // Beta-K fraction of L(3) in %
    lk::Edit EditSch2{this, "EditSch2"}; // melt fraction of L(3)
    lk::Timer TimerUnter{this, "TimerUnter", 50};
    lk::Timer TimerEutek{this, "TimerEutek", 50};
    lk::Timer TimerUeber{this, "TimerUeber", 50};
    lk::ImageList ImageListUnter{80, 80};
    lk::ImageList ImageListEu{80, 80};
    lk::ImageList ImageListUeber{80, 80};

    // The three alloys on the concentration axis (x = 20 + 4.6 x % B).
    static constexpr int kAlloyUnterX = 204; // 40 % B
    static constexpr int kAlloyEutekX = 296; // 60 % B, the eutectic point C
    static constexpr int kAlloyUeberX = 388; // 80 % B
    // Where the cooling lines start.
    static constexpr int kStartY = 22;

    // What the runs change; everything starts again from Steps{}.
    struct Steps {
        int PositionUnter = kStartY; // how far down each alloy's cooling line has come
        int PositionEutek = kStartY;
        int PositionUeber = kStartY;
        int BildIndexUnter = 0; // next picture of each run
        int BildIndexEu = 0;
        int BildIndexUeber = 0;
    };
    Steps Step;

    // One temperature step of L(1) or L(3) through the field of crystals and
    // melt: the melt's composition on the liquidus at row y.
    struct LeverStep {
        int y;
        int meltX;
    };
    static std::span<const LeverStep> LeverStepsUnter();
    static std::span<const LeverStep> LeverStepsUeber();

private:
    // The runs, their tables and their stages.
    CoolingRun Unter;
    CoolingRun Eutek;
    CoolingRun Ueber;
    RunSet Runs;
    struct Tables;

    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void ResetRuns();
    void PaintBoxHauptPaint();
    void PaintStrip(lk::PaintBox& strip, std::span<const lk::PlacedText> texts, std::span<const lk::Segment> lines);
    void PaintBoxHand1Click();
    void PaintBoxHand2Click();
    void LschenNeu1Click();

    void Tick(CoolingRun& run, const RunTables<TFormZuTyp2, LeverStep>& tables,
              const TieDrawing<LeverStep>& drawing);
    void Advance(CoolingRun& run);
    void Caption(int left, int right, lk::Point at, const char* text);
    void DrawMovingLines(int crystalX, int y, int meltX);
    // L(1) and L(3): the crystals are pure A or pure B (at crystalX), the melt
    // follows the liquidus, and the lever rule gives their fractions.
    TieDrawing<LeverStep> LeverDrawing(CoolingRun& run, int crystalX, lk::Edit& crystals, lk::Edit& melt,
                                       void (TFormZuTyp2::*trace)(const LeverStep&));

    // L(1), below the eutectic composition.
    void UnterMelt();
    void UnterLiquidusReached();
    void UnterEutectic();
    void TraceLeftLiquidus(int toX);
    void TraceLeftLiquidusTo(const LeverStep& s);
    // L(2), at the eutectic composition.
    void EutekMelt();
    void EutekEutectic();
    // L(3), above the eutectic composition.
    void UeberMelt();
    void UeberLiquidusReached();
    void UeberEutectic();
    void TraceRightLiquidus(int fromX, int fromY);
    void TraceRightLiquidusFrom(const LeverStep& s);
};

} // namespace phases
