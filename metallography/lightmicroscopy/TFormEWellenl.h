// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Wellenlängenbereiche": a static chart of the electromagnetic wavelength ranges from
// 10^-6 m to 10^-12 m used in structure and microstructure analysis: the visible band with the range
// of light microscopy above it, bars for gamma rays and X-rays, and the ranges of X-ray spectral
// analysis and X-ray diffraction.
//
// The chart is laid out in proportion to the window, which is the screen up to 1024 x 768 pixels; on
// wider screens it follows the capped 1024 x 768 window, so it stays centred in it. Only the paint box
// and the font height use the window's scale factors.
#pragma once

#include "../common.h"

#include "lessonkit/wavelengthchart.h"

namespace metallography {

class TFormEWellenl : public lk::LessonWindow {
public:
    TFormEWellenl();

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

    // The chart's geometry, computed when the window is created; all 0 before.
    lk::WavelengthChart Layout{};

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
};

} // namespace metallography
