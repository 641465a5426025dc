// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wellenlängenbereiche die in der Röntgenprüfung und Analyse
// genutzt werden": a static chart of the electromagnetic spectrum from 10^-6 m
// to 10^-12 m on a logarithmic wavelength axis (one decade per tick mark), with
// the visible band as a colour gradient, bars for gamma and X-rays, and the
// ranges used by light microscopy, X-ray spectral analysis (element analysis)
// and X-ray diffraction (structure analysis).
//
// The window fills the screen at any size, and the chart is laid out in
// proportion to the screen rather than in design units: it grows with the
// screen. Only the panel, the heading and the font heights use the window's
// scale factors.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"
#include "lessonkit/wavelengthchart.h"

namespace ndt {

class TFormRoentgenA : public lk::LessonWindow {
public:
    TFormRoentgenA();

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

    // Chart geometry in paint-box pixels for a W x H screen.
    using Chart = lk::WavelengthChart;
    static Chart ChartFor(int W, int H);
    // The geometry the window computed when it was created (the screen is
    // read once); all 0 before.
    Chart Layout{};

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
};

} // namespace ndt
