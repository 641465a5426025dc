// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zustandsschaubild bei vollkommener Löslichkeit im flüssigen und
// festen Zustand (schematisch)": two metals A and B that mix completely in the melt
// and in the solid ("Typ 1"). Their diagram is a lens between the liquidus (above:
// everything molten) and the solidus (below: everything solid). An alloy of 40 % B
// cools down through the lens; at each temperature step the tie line joins the
// solid solution on the solidus (left end) and the remaining melt on the liquidus
// (right end), and the lever rule turns the two arms into the mass fractions of
// solid and melt. Pictures beside the diagram show the crystals growing.
//
// Five paint boxes share one 500 x 500 rectangle and so the same pixels: the static
// diagram, the red auxiliary lines and the blue tie line (both drawn self-erasing),
// the lever strip at the bottom, and an invisible box over the strip that draws
// the lever figure when clicked.
#pragma once

#include "lessonkit/lessonkit.h"

#include "runengine.h"

#include <span>

namespace phases {

// The lens, in pixels of the 500 x 500 diagram (y grows downwards, towards lower
// temperature), for x from 20 (pure A) to 480 (pure B). Both are parabolas,
// rounded to the nearest pixel.
int LiquidusY(int x); // 27 + (x + 161)² / 2000
int SolidusY(int x);  // 250 - (x - 660)² / 2000

// Mass fraction of the solid in % by the lever rule, in whole percent (truncated):
// on the tie line from the solid solution (solidusX) to the melt (liquidusX), the
// arm from the alloy to the melt over the whole tie line.
int SolidShare(int solidusX, int liquidusX, int alloyX);

class TFormZuTyp1 : public lk::LessonWindow {
public:
    TFormZuTyp1();

    lk::MenuItem StartStopp1{this, "StartStopp1", "&Start/Stopp"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    // In z-order, the lowest first.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxHilfslinien{this, "PaintBoxHilfslinien"};
    lk::PaintBox PaintBoxUmwandlung{this, "PaintBoxUmwandlung"};
    lk::PaintBox PaintBoxHebel{this, "PaintBoxHebel"};
    lk::PaintBox PaintBoxHand{this, "PaintBoxHand"};
    lk::Edit EditMk{this, "EditMk"};   // solid fraction in %
    lk::Edit EditSch{this, "EditSch"}; // melt fraction in %
    lk::Timer TimerHaupt{this, "TimerHaupt", 50};
    lk::ImageList ImageListMkBildung{100, 100};

    // The cooling alloy: 40 % B lies at x = 198 of the concentration axis.
    static constexpr int kAlloyX = 198;
    // The top of the diagram, where the cooling line starts.
    static constexpr int kStartY = 20;

    // The animation's step state; a new run starts from Steps{}.
    struct Steps {
        int PositionY = kStartY; // how far down the alloy's cooling line has come
        int BildIndex = 0;       // next crystal picture
        int SolidusX = 0;        // ends of the current tie line: the solid solution ...
        int LiquidusX = 0;       // ... and the remaining melt
        int AnteilMk = 0;        // mass fraction of the solid in %
    };
    Steps Step;

    // One temperature step in the two-phase field: the tie line at y from the
    // solid solution to the melt, and where the red auxiliary lines start (they
    // sit a pixel left of the tie line's end at some steps).
    struct LeverStep {
        int y;
        int solidusX;
        int liquidusX;
        int verticalX;   // the vertical down to the concentration axis
        int horizontalX; // the horizontal across to the temperature axis
    };
    static std::span<const LeverStep> LeverSteps();

private:
    // The run, its tables and its stages.
    CoolingRun Alloy;
    struct Tables;

    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxHebelPaint();
    void PaintBoxHandClick();
    void StartStopp1Click();
    void LschenNeu1Click();
    void TimerHauptTimer();

    void ShowFractions();
    void DrawMovingLines(const LeverStep& s);
    void DrawPaths(int solidusX, int liquidusX);
    void DrawCaptionStrip(const char* caption);
    void LeverStepDone(const LeverStep& s);
    void MeltEntered();
    void MarkerAboveLiquidus();
    void LiquidusReached();
    void SolidusReached();
    void Solidified();
};

} // namespace phases
