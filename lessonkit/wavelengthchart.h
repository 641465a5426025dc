// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of electromagnetic wavelength ranges from 10^-6 m to 10^-12 m used
// in microscopy, microanalysis and radiography: a logarithmic wavelength axis
// of seven decades on a white field, the visible band as a gradient of 51
// colours, a purple bar for gamma rays and a red one for X-rays, and markers
// over the ranges of light microscopy, X-ray spectral analysis and X-ray
// diffraction.
//
// The chart is laid out in proportion to a screen-sized area (the centre, the
// decades and the field are fractions of its width and height), not in design
// units. Each program draws its own panel under it and its own heading above
// it, and chooses the few label details that differ (WavelengthChartLabels).
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>

namespace lk {

// The chart's geometry in pixels for a W x H area.
struct WavelengthChart {
    int W, H;
    int CX, CY;                // chart centre: W div 2, H div 2 - 40
    std::array<int, 7> Decade; // x of 10^-6 m ... 10^-12 m, W / 9 apart around CX
    int Yt, Yb;                // top and bottom of the axis field and the visible band
    int X0;                    // x of the red end of the visible band
};
WavelengthChart WavelengthChartFor(int W, int H);

// What the programs' charts do differently.
struct WavelengthChartLabels {
    int DecadeFontHeight;     // "10", its exponent and "m" below each decade
    int MetreDX;              // "m" this far right of its decade
    int RangeFontHeight;      // the names of the ranges
    bool VisibleLight;        // "Sichtbares Licht" above "Lichtmikroskopie"
    bool BlackMarkers;        // marker lines and bar outlines black, else the band's last colour
    double XRayDiv;           // "Röntgenstrahlen" at CY + H / XRayDiv
    double SpectralDiv;       // "Röntgenspektralanalyse" at CY - H / SpectralDiv
    double DiffractionXDiv;   // "Röntgenbeugung" at CX + Round(W / DiffractionXDiv),
    double DiffractionDiv;    //   CY - H / DiffractionDiv
};

// Draws the chart from the axis field to the last marker, in the canvas's font face.
void PaintWavelengthChart(Canvas& c, const WavelengthChart& k, const WavelengthChartLabels& labels);

} // namespace lk
