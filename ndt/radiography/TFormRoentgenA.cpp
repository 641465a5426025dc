// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormRoentgenA.h"

namespace ndt {

namespace {

constexpr const char* kFace = "MS Sans Serif";

// The heading, one line every 25 design units.
constexpr lk::PlacedText kHeading[] = {
    {20, 20, "Wellenlängenbereiche für elektromagnetische Strahlung die in der"},
    {20, 45, "Röntgenprüfung, in der Strukturanalyse (Röntgenbeugung) und in der"},
    {20, 70, "Elementanalyse (Röntgenspektralanalyse) genutzt werden."},
};

// The window takes the whole screen, whatever its size.
lk::Frame WholeScreen(lk::Frame frame)
{
    frame.Sizing = lk::Sizing::UncappedFullScreen;
    return frame;
}

} // namespace

TFormRoentgenA::Chart TFormRoentgenA::ChartFor(int W, int H) { return lk::WavelengthChartFor(W, H); }

TFormRoentgenA::TFormRoentgenA()
    : LessonWindow("TFormRoentgenA",
                   WholeScreen(Lesson("Wellenlängenbereiche die in der Röntgenprüfung und Analyse genutzt werden")))
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormRoentgenA::FormCreate()
{
    PaintBoxHaupt.SetBounds(5, 5, sx(780), sy(500));
    PaintBoxHaupt.SetFont(lk::Font{kFace, 13, false, lk::clBlack});
    Layout = ChartFor(lk::Screen::Width(), lk::Screen::Height());
}

void TFormRoentgenA::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // The chart's panel.
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {kSheetGreen};
    c.Rectangle(sx(10), sy(10), PaintBoxHaupt.Width() - sx(10), PaintBoxHaupt.Height() - sy(20));

    // The chart, with visible light named beside light microscopy; its marker
    // lines and bar outlines keep the band's violet.
    lk::PaintWavelengthChart(c, Layout,
                             {.DecadeFontHeight = sy(14),
                              .MetreDX = 30,
                              .RangeFontHeight = sy(18),
                              .VisibleLight = true,
                              .BlackMarkers = false,
                              .XRayDiv = 20.0,
                              .SpectralDiv = 5.5,
                              .DiffractionXDiv = 25.0,
                              .DiffractionDiv = 4.0});

    // The heading.
    c.Font.Color = lk::hex(0x010000);
    c.Font.Height = sy(18);
    lk::Texts(c, kHeading, lk::ScalingOf(*this));
}

} // namespace ndt
