// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEWellenl.h"

namespace metallography {

namespace {

constexpr int kFontHeight = 16;

} // namespace

TFormEWellenl::TFormEWellenl() : LessonWindow("TFormEWellenl", Lesson("Wellenlängenbereiche"))
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormEWellenl::FormCreate()
{
    PaintBoxHaupt.SetBounds(5, 5, sx(770), sy(470));
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    // The window's own size: the screen, or 1024 x 768 on wider screens.
    Layout = lk::WavelengthChartFor(Width(), Height());
}

void TFormEWellenl::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::WavelengthChart& k = Layout;
    const int font = sy(kFontHeight);

    // The yellow panel, 10 pixels in from the box's edges (20 at the bottom).
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {lk::clYellow};
    c.Rectangle(10, 10, PaintBoxHaupt.Width() - 10, PaintBoxHaupt.Height() - 20);

    // The chart, all its texts in one height; marker lines and bar outlines black.
    lk::PaintWavelengthChart(c, k,
                             {.DecadeFontHeight = font,
                              .MetreDX = 40,
                              .RangeFontHeight = font,
                              .VisibleLight = false,
                              .BlackMarkers = true,
                              .XRayDiv = 17.0,
                              .SpectralDiv = 5.8,
                              .DiffractionXDiv = 20.0,
                              .DiffractionDiv = 4.3});

    // The heading over the chart.
    c.Font.Color = lk::hex(0x010000);
    const int left = k.CX - lk::Round(k.W / 2.3);
    c.TextOut(left, lk::Round(k.CY - k.H / 2.5), "Wellenlängenbereiche für elektromagnetische Strahlungen die in der");
    c.TextOut(left, lk::Round(k.CY - k.H / 2.8), "Struktur- und Gefügeanalyse genutzt werden.");
}

} // namespace metallography
