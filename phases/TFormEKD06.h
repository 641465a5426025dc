// Lesson window "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%":
// a hypoeutectoid steel with 0.6 % C cools through the metastable iron-carbon
// diagram. Its vertical cooling line descends step by step. Between points 1
// and 2 austenite crystallises from the melt: the austenite's carbon content
// follows the solidus, the melt's the liquidus, and a moving tie line joins
// the two. Between points 3 and 4 ferrite forms at the austenite grain
// boundaries while the austenite grows richer in carbon along G-S up to
// 0.8 %; at 723 °C the rest becomes pearlite (about 75 % pearlite, 25 % ferrite
// by the lever rule). Picture sequences show the structure; a scroll bar sets
// the speed.
#pragma once

#include "ironcarbon.h"
#include "lessonwindow.h"

namespace phases {

class TFormEKD06 : public lk::LessonWindow {
public:
    TFormEKD06();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};
    lk::MenuItem Textjanein1{this, "Textjanein1", "&Text ja/nein"};
    // Speed control: the left end ("max") is 1 ms per step, the right end
    // ("min") 2000 ms.
    lk::Panel PanelMax{this, "PanelMax"};
    lk::ScrollBar ScrollBarVab{this, "ScrollBarVab"};
    lk::Panel PanelMin{this, "PanelMin"};
    // The diagram and the traced paths are drawn on PaintBoxHaupt; the moving
    // tie lines on PaintBoxUmwandlung, which covers the same rectangle and has
    // no paint handler.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxUmwandlung{this, "PaintBoxUmwandlung"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerHaupt{this, "TimerHaupt", 1000};
    // Austenite crystallising from the melt (0 empty, 1 to 17 growing
    // crystals, 18 austenite grains), and ferrite forming at the austenite
    // grain boundaries (0 austenite, 1 to 6 growing ferrite, 7 ferrite and
    // pearlite).
    lk::ImageList ImageListSCHA{100, 100};
    lk::ImageList ImageListAFerPer{100, 100};

    // x of the alloy's cooling line (0.6 % C) in the boxes.
    static constexpr int LegierungX = 110;
    // Where the cooling line starts.
    static constexpr int kStartY = 20;

    // The animation's step state: the y the cooling line has reached and the
    // next picture of each image list; a new run starts from Steps{}.
    struct Steps {
        int PositionY = kStartY;
        int BildIndex = 0;
        int BildIndexB = 0;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void Start1Click();
    void LschenNeu1Click();
    void Textjanein1Click();
    void ScrollBarVabScroll(int position);
    void TimerHauptTimer();
    void Reset();
};

} // namespace phases
