// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavelengthchart.h"

#include "draw.h"

namespace lk {

namespace {

// Exponents of the decade labels "10^e m", left to right.
constexpr const char* kExponents[7] = {"-6", "-7", "-8", "-9", "-10", "-11", "-12"};

// The visible band from red (about 750 nm) to violet (about 400 nm): one
// vertical line per colour, left to right.
constexpr std::uint32_t kSpectrum[51] = {
    0xFF0000, 0xFF3900, 0xFF4D00, 0xFF8600, 0xFF9300, 0xFEB301, 0xFFCC00, 0xFFEC00, 0xFFFF00, 0xDEFF00,
    0xC8FF00, 0xB4FF01, 0xA0FF01, 0x8CFF01, 0x6EFF01, 0x5AFF01, 0x3CFF01, 0x1EFF01, 0x00FF00, 0x00FF14,
    0x00FF32, 0x00FF50, 0x00FF6E, 0x00FF8C, 0x00FFAA, 0x00FFC8, 0x00FFDC, 0x00FFF0, 0x00FFFF, 0x00F0FF,
    0x00DCFF, 0x00C8FF, 0x00B4FF, 0x00A0FF, 0x008CFF, 0x0078FF, 0x0064FF, 0x0050FF, 0x003CFF, 0x0028FF,
    0x0014FF, 0x0000FF, 0x1400FF, 0x2800FF, 0x3C00FF, 0x5000FF, 0x6400FF, 0x7800FF, 0x8C00FF, 0xA000FF,
    0xB400FF,
};

void VerticalLine(Canvas& c, int x, int yFrom, int yTo) { Line(c, x, yFrom, x, yTo); }

} // namespace

WavelengthChart WavelengthChartFor(int W, int H)
{
    WavelengthChart k{};
    k.W = W;
    k.H = H;
    k.CX = div(W, 2);
    k.CY = div(H, 2) - 40;
    k.Decade = {k.CX - Round(W / 3.0), k.CX - Round(W / 4.5), k.CX - Round(W / 9.0), k.CX,
                k.CX + Round(W / 9.0), k.CX + Round(W / 4.5), k.CX + Round(W / 3.0)};
    k.Yt = k.CY - div(H, 8);
    k.Yb = k.CY + div(H, 5);
    k.X0 = k.CX - Round(W / 3.1);
    return k;
}

void PaintWavelengthChart(Canvas& c, const WavelengthChart& k, const WavelengthChartLabels& labels)
{
    const int W = k.W, H = k.H;
    const auto& x = k.Decade; // x[0] is the first decade (10^-6 m)
    const int markerTop = k.CY - Round(H / 6.0);

    // The white axis field.
    c.Pen = {hex(0x010000), 1};
    c.Brush = {clWhite};
    c.Rectangle(k.CX - div(W, 3), k.Yt, k.CX + div(W, 3), k.Yb);

    // Dotted lines at the inner decades.
    c.Pen.Style = psDot;
    for (int i = 1; i <= 5; ++i)
        VerticalLine(c, x[i], k.Yt, k.Yb);

    // Decade labels "10^e m" below the field, the exponent a little higher.
    c.Brush.Style = bsClear;
    c.Font.Height = labels.DecadeFontHeight;
    c.Font.Color = clBlack;
    const int labelY = k.CY + Round(H / 4.5);
    const int exponentY = k.CY + Round(H / 4.8);
    for (int i = 0; i < 7; ++i) {
        c.TextOut(x[i] - 10, labelY, "10");
        c.TextOut(x[i] + labels.MetreDX, labelY, "m");
        c.TextOut(x[i] + 10, exponentY, kExponents[i]);
    }

    // The visible band, one line per colour. Unless the markers are black the
    // pen keeps the last (violet) colour for the marker lines and bar outlines.
    c.Pen.Style = psSolid;
    for (int i = 0; i < 51; ++i) {
        c.Pen.Color = hex(kSpectrum[i]);
        VerticalLine(c, k.X0 + i, k.Yt, k.Yb);
    }
    if (labels.BlackMarkers)
        c.Pen.Color = clBlack;

    // Light microscopy, marked at both band edges.
    c.Font.Color = clBlack;
    c.Font.Height = labels.RangeFontHeight;
    if (labels.VisibleLight)
        c.TextOut(x[0] - 20, Round(k.CY - H / 4.0), "Sichtbares Licht");
    c.TextOut(x[0] - 20, Round(k.CY - H / 4.7), "Lichtmikroskopie");
    VerticalLine(c, k.X0 + 50, k.Yt, markerTop);
    VerticalLine(c, k.X0, k.Yt, markerTop);

    // Gamma rays: a purple bar.
    c.Font.Color = hex(0x800080);
    c.TextOut(x[3], Round(k.CY - H / 10.0), "GAMMA-Strahlen");
    c.Brush = {hex(0x800080)};
    c.Rectangle(x[3] + 33, k.CY - Round(H / 20.0), x[5] + 60, k.CY - Round(H / 40.0));

    // X-rays: a red bar below the field.
    c.Font.Color = clRed;
    c.TextOut(x[3], Round(k.CY + H / labels.XRayDiv), "Röntgenstrahlen");
    c.Brush.Color = clRed;
    c.Rectangle(x[2], k.CY + Round(H / 8.0), x[5] + 50, k.CY + Round(H / 6.7));

    // The range of X-ray spectral analysis (text still red).
    c.Brush.Style = bsClear;
    c.TextOut(k.CX - Round(W / 20.0), Round(k.CY - H / labels.SpectralDiv), "Röntgenspektralanalyse");
    VerticalLine(c, k.CX - Round(W / 15.0), k.Yt, markerTop);
    VerticalLine(c, x[5], k.Yt, markerTop);

    // The range of X-ray diffraction, marked higher up.
    c.TextOut(k.CX + Round(W / labels.DiffractionXDiv), Round(k.CY - H / labels.DiffractionDiv), "Röntgenbeugung");
    VerticalLine(c, k.CX + Round(W / 25.0), k.CY - div(H, 5), k.CY - Round(H / 5.8));
    VerticalLine(c, x[5], k.CY - div(H, 5), k.CY - Round(H / 5.8));
}

} // namespace lk
