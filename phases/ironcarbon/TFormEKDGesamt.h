// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Eisen-Kohlenstoff-Schaubild: metastabiler (stabiler)
// Zustand)": the iron-carbon diagram in its two forms. Iron with cementite
// (Fe3C) is the metastable system technical alloys solidify by; with very
// slow cooling the carbon leaves as graphite instead, the stable system,
// whose lines lie slightly higher. The window shows both superimposed, and on
// request each alone; a pale-yellow box explains the difference.
//
// Only the superimposed diagram is the window's picture: a single system is
// drawn over it by its menu command and gives way to both again at the next
// repaint. The explanation box keeps its visibility when the window is closed
// and opened again.
#pragma once

#include "../lessonwindow.h"

namespace phases {

class TFormEKDGesamt : public lk::LessonWindow {
public:
    TFormEKDGesamt();

    lk::MenuItem MetastabilerstabilerZustand1{this, "MetastabilerstabilerZustand1", "&Metastabiler(stabiler)Zustand"};
    lk::MenuItem MetastabilerZustand1{this, "MetastabilerZustand1", "Metastabiler &Zustand"};
    lk::MenuItem StabilerZustand1{this, "StabilerZustand1", "&Stabiler Zustand"};
    lk::MenuItem Textjanein1{this, "Textjanein1", "&Text (ja/nein)"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    // The explanation, over the upper right part of the diagram.
    lk::PaintBox PaintBoxText{this, "PaintBoxText"};

private:
    void FormCreate() override;
    void FormPaint();
    void PaintBoxHauptPaint();
    void PaintBoxTextPaint();
    void MetastabilerstabilerZustand1Click();
    void MetastabilerZustand1Click();
    void StabilerZustand1Click();
    void Textjanein1Click();
};

} // namespace phases
