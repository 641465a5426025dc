// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Strahlengang beim Rasterelektronenmikroskop": the column of a
// scanning electron microscope in cross-section with its secondary electron
// detector, deflection unit and display screen. "&Start" lets the electron
// beam scan a small field of the specimen line by line (odd lines left to
// right, even lines right to left); the line from the beam spot to the
// detector follows it, and ten white strips over the micrograph on the screen
// uncover it in step with the scan. After ten lines the picture is covered
// again and the scan repeats until "&Neu Zeichnen" or closing.
#pragma once

#include "../common.h"

#include <array>

namespace metallography {

class TFormREMRaster : public lk::LessonWindow {
public:
    TFormREMRaster();

    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::MenuItem Stopp1{this, "Stopp1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxBeam{this, "PaintBoxBeam"};
    lk::Image ImageBild{this, "ImageBild"};
    lk::Shape ShapeBild1{this, "ShapeBild1"};
    lk::Shape ShapeBild2{this, "ShapeBild2"};
    lk::Shape ShapeBild3{this, "ShapeBild3"};
    lk::Shape ShapeBild4{this, "ShapeBild4"};
    lk::Shape ShapeBild5{this, "ShapeBild5"};
    lk::Shape ShapeBild6{this, "ShapeBild6"};
    lk::Shape ShapeBild7{this, "ShapeBild7"};
    lk::Shape ShapeBild8{this, "ShapeBild8"};
    lk::Shape ShapeBild9{this, "ShapeBild9"};
    lk::Shape ShapeBild10{this, "ShapeBild10"};
    lk::Timer TimerRast1{this, "TimerRast1", 50};

    // The cover strip over line k (1 to 10) of the picture.
    lk::Shape& Strip(int k) { return *strips_.at(static_cast<size_t>(k - 1)); }

    // The beam spot's offset at the left end of a line, and the first line's y
    // (design units).
    static constexpr int kFirstDX = 20;
    static constexpr int kTopY = 416;

    // The scan as the ticks see it; a scan starts from Steps{} with the
    // picture's width for both strip widths.
    struct Steps {
        int BeamDX = kFirstDX; // beam spot, pixels right of Round(155 x ScaleX): 20 to 45
        int BeamY = kTopY;     // beam spot y, design units
        int ScanRow = 1;       // line being scanned, 1 to 10 (11: the picture is done)
        int StripW = 0;        // width of the strip still covered in this line, pixels
        int StripFullW = 0;    // the picture's width, refilled into StripW at each line
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormClose();
    void PaintBoxHauptPaint();
    void Start1Click();
    void Stopp1Click();
    void TimerRast1Timer();

    void ResetScan();
    void DrawBeamLines(int dx);
    void UncoverStrip();

    std::array<lk::Shape*, 10> strips_{&ShapeBild1, &ShapeBild2, &ShapeBild3, &ShapeBild4, &ShapeBild5,
                                       &ShapeBild6, &ShapeBild7, &ShapeBild8, &ShapeBild9, &ShapeBild10};
};

} // namespace metallography
