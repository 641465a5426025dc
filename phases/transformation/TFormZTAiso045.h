// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Isothermes Zeit-Temperatur-Austenitisierungs-Schaubild für
// einen unlegierten Stahl mit C = 0.45 %": the steel corner of the iron-carbon
// diagram beside the isothermal austenitising diagram, whose lines mark the
// start of austenite formation A(c1b), the end of carbide dissolution A(c1e),
// the end of ferrite dissolution A(c3) and the limit of homogeneous austenite
// over a logarithmic time axis. "&Start: Isotherme" heats the steel quickly to
// 800, 850 and 900 °C in turn and draws each holding time as a red line
// growing to the right, with dots where it crosses the diagram's lines; during
// the 800 °C line four micrographs show the structure in each region.
#pragma once

#include "../lessonwindow.h"

namespace phases {

// The diagram's scales on PaintBoxHaupt: 200 °C at the frames' bottom (y = 394)
// to 1200 °C at their top, 74 pixels per 200 °C; carbon 140 pixels per % from
// x = 40 in the iron-carbon frame.
int ZtaIsoY(double celsius);
int ZtaIsoCarbonX(double carbon);
// A parabola of the diagram, y = top - a (x - p)^2, in single precision and
// rounded to a pixel row.
int ZtaIsoParabolaY(float top, float a, int p, int x);

class TFormZTAiso045 : public lk::LessonWindow {
public:
    TFormZTAiso045();

    lk::MenuItem Textjanein1{this, "Textjanein1", "Te&xt ja/nein"};
    lk::MenuItem Aufheizungskurven{this, "Aufheizungskurven", "&Start: Isotherme"};
    lk::MenuItem Neu{this, "Neu", "&Löschen Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    // The isotherms are drawn on this overlay over the upper part of the
    // diagram's time frame; it draws nothing itself, so a repaint wipes them.
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer Timer800{this, "Timer800", 50};
    lk::Timer Timer850{this, "Timer850", 50};
    lk::Timer Timer900{this, "Timer900", 50};
    // The structure at 800 °C: ferrite and pearlite; ferrite, austenite and
    // residual carbide; austenite with a ferrite network; austenite.
    lk::ImageList ImageListGef{100, 100};

    // Where the isotherm being drawn has reached on the overlay (column and
    // row) and the next micrograph.
    struct Steps {
        int CurveX = 0;
        float CurveY = 159;
        int FrameIndex = 0;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxLogPaint();
    void TextjaneinClick();
    void AufheizungskurvenClick();
    void NeuClick();
    void IsothermTick(int i);
    void StopTimers();
};

} // namespace phases
