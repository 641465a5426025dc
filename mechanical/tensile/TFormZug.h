// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit
// Standardprobe", steels in the tensile test: the stress-strain curves of an
// unalloyed steel (with a yield point) and of a high-alloy austenitic steel
// (0.2 % proof stress, much larger elongation at fracture), each traced point
// by point on one grid, and a list of terms whose definitions, with their
// formulas, appear in a panel below the diagram.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormZug : public lk::LessonWindow {
public:
    TFormZug();

    // "&Ende" also opens a submenu with "&Neu Zeichnen", which does nothing;
    // the end of each curve enables it.
    lk::MenuItem Neu{&Ende1, "Neu", "&Neu Zeichnen"};
    lk::MenuItem StartUn{this, "StartUn", "&Unlegierter Stahl"};
    lk::MenuItem StartCrNi{this, "StartCrNi", "&Hochlegierter austenitischer Stahl"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};     // the diagram
    lk::PaintBox PaintBoxBegriffe{this, "PaintBoxBegriffe"}; // the definition panel
    lk::ListBox ListBoxBegriffe{this, "ListBoxBegriffe"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerUn{this, "TimerUn", 50};
    lk::Timer TimerCrNi{this, "TimerCrNi", 50};

    // The diagram's origin: zero strain, zero stress.
    static constexpr int kOriginX = 50;
    static constexpr int kOriginY = 320;

    // The point both curves are traced from (diagram pixels; smaller y = higher
    // stress) and which curves have been started since the diagram was cleared.
    // Only one curve runs at a time, as both would move the same point.
    struct Steps {
        int CurvePointX = kOriginX;
        float CurvePointY = static_cast<float>(kOriginY);
        bool UnStarted = false;
        bool CrNiStarted = false;
    };
    Steps Step;

    // The term whose definition the panel shows after a repaint.
    static constexpr int kFirstTerm = 0;
    // Writes the definition of term i (list index) into the cleared panel.
    void ShowDefinition(int i);

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxBegriffePaint();
    void ListBoxBegriffeClick();
    void StartUnClick();
    void StartCrNiClick();
    void LschenNeu1Click();
    void TimerUnTimer();
    void TimerCrNiTimer();
    void CurveEnded();
};

} // namespace mechanical
