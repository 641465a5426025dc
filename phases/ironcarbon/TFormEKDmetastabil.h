// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Eisen-Kohlenstoff-Schaubild: metastabiler Zustand
// (Austenit, Ferrit und Perlit)": the metastable iron-carbon diagram with
// three coloured labels over the field names of the steel corner. A click on
// a label opens a panel over the upper right of the diagram: austenite
// (gamma iron, face-centred cubic, up to 2.06 % C in solution) and ferrite
// (alpha iron, body-centred cubic, at most 0.02 % C) with their unit cells and
// a schematic micrograph; pearlite, the eutectoid of 0.8 % C, alternating
// lamellae of ferrite and cementite, with its micrograph. One panel at a time.
#pragma once

#include "../lessonwindow.h"

namespace phases {

class TFormEKDmetastabil : public lk::LessonWindow {
public:
    TFormEKDmetastabil();

    lk::MenuItem AustenitFerritPerlitschlieen1{this, "AustenitFerritPerlitschlieen1",
                                               "Austenit/Ferrit/Perlit &schließen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    // The labels over the field names "Austenit", "Ferrit" and "Perlit".
    lk::PaintBox PaintBoxBereich1{this, "PaintBoxBereich1"};
    lk::PaintBox PaintBoxBereich2{this, "PaintBoxBereich2"};
    lk::PaintBox PaintBoxBereich3{this, "PaintBoxBereich3"};
    // The panels, above the diagram; at most one is visible.
    lk::PaintBox PaintBoxAust{this, "PaintBoxAust"};
    lk::PaintBox PaintBoxFerrit{this, "PaintBoxFerrit"};
    lk::PaintBox PaintBoxPerlit{this, "PaintBoxPerlit"};
    // Schematic micrographs of 140 x 140 on white: austenite grains with
    // twins, polygonal ferrite grains, lamellar pearlite.
    lk::ImageList ImageList1{140, 140};

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxAustPaint();
    void PaintBoxFerritPaint();
    void PaintBoxPerlitPaint();
    // Shows one panel and hides the others; null hides all three.
    void ShowPanel(lk::PaintBox* panel);
};

} // namespace phases
