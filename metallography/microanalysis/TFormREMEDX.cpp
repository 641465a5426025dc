// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMEDX.h"

#include <cmath>

namespace metallography {

namespace {

// A peak as a filled triangle on the display's base line y = 150: left foot,
// apex, right foot (x offsets from the centre, apex y absolute).
struct Peak {
    int left, apexX, apexY, right;
};
constexpr Peak kEdxPeaks[] = {{208, 210, 120, 212}, {238, 240, 130, 242}, {278, 280, 125, 282}, {300, 305, 80, 310},
                              {310, 313, 125, 316}, {330, 333, 115, 336}, {337, 340, 135, 343}};
constexpr Peak kWdxPeaks[] = {{-320, -325, 120, -330}, {-330, -335, 140, -340}, {-302, -305, 110, -308},
                              {-280, -285, 70, -290},  {-258, -265, 137, -272}, {-220, -225, 130, -230}};

// Labels, offsets from the centre (a y of 150 or 153 is absolute: the displays' captions).
struct Label {
    int dx, dy;
    bool absoluteY;
    const char* text;
};
constexpr Label kLabels[] = {
    {200, 120, false, "EDX-Detektor"},  {170, 10, false, "Verstärker"},   {285, 100, false, "AD-Wandler"},
    {230, -30, false, "Analysator"},    {170, 150, true, "Energiespektrum"}, {-290, 180, false, "WDX-Detektor"},
    {-315, 10, false, "Verstärker"},    {-220, -80, false, "Zähler"},     {-220, -30, false, "Analysator"},
    {-220, 153, true, "Wellenlängenspektrum"}, {-180, 10, false, "Spektrometer"},
};

} // namespace

TFormREMEDX::TFormREMEDX() : LessonWindow("TFormREMEDX", Lesson("Mikrobereichsanalyse mittels EDX und WDX"))
{
    PaintBoxHaupt.SetAlignClient(true);
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    OnClose = [this] { Reset(); };
    Start1.OnClick = [this] { TimerWelle.SetEnabled(true); };
    NeuZeichnen1.OnClick = [this] {
        Repaint();
        Reset();
    };
    TimerWelle.OnTimer = [this] { TimerWelleTimer(); };
}

void TFormREMEDX::Reset()
{
    Step = {.BeamEndY = 60};
    TimerWelle.SetEnabled(false);
}

void TFormREMEDX::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int cx = SchemeCX(), v = SchemeCY();
    const int bw = PaintBoxHaupt.Width(), bh = PaintBoxHaupt.Height();

    // Background, then the colour ramp from yellow at the bottom to blue
    // upwards, which covers it wherever it reaches.
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {lk::hex(0xBEB7FF)};
    c.Rectangle(20, 20, bw - 20, bh - 20);
    PaintRamp(c, bw, Height());

    // The specimen and the objective's pole piece (its y values absolute).
    c.Pen = {lk::clBlack, 1};
    c.Brush = {lk::clBlue};
    c.Rectangle(0, v + 280, bw, bh);
    c.Brush.Color = lk::clSilver;
    c.Rectangle(cx - 100, v + 253, cx + 100, v + 280);
    c.Brush.Style = lk::bsClear;
    c.Font.Height = sy(16);
    c.TextOut(cx + 120, v + 240, "Probe");
    c.Brush = {lk::clSilver};
    c.Polygon({{cx - 50, 30}, {cx + 50, 30}, {cx + 10, 65}, {cx - 10, 65}});
    c.Ellipse(cx - 50, 20, cx + 50, 40);
    c.Ellipse(cx - 10, 65, cx + 10, 70);
    c.Rectangle(cx - 50, 0, cx + 50, 30);
    c.Pen.Color = lk::clSilver;
    c.Rectangle(cx - 45, 0, cx + 45, 30);

    // EDX chain on the right: cable and display, detector, amplifier,
    // converter and analyser.
    c.Pen = {lk::clRed, 6};
    c.Brush = {lk::clWhite};
    c.Polyline({{cx + 175, v + 80}, {cx + 190, v + 65}, {cx + 330, v + 65}, {cx + 330, v - 265}});
    c.Rectangle(cx + 180, 20, cx + 380, 150);
    c.Pen.Color = lk::clBlack;
    c.Brush.Color = lk::clBlue;
    c.Polygon({{cx + 105, v + 100}, {cx + 155, v + 50}, {cx + 205, v + 100}, {cx + 155, v + 150}});
    c.Polygon({{cx + 210, v + 40}, {cx + 260, v + 65}, {cx + 210, v + 90}});
    c.Rectangle(cx + 280, v + 40, cx + 380, v + 90);
    c.Rectangle(cx + 280, v - 30, cx + 380, v - 80);

    // WDX chain on the left, with the focusing circle and the curved
    // analysing crystal on its upper part.
    c.Pen.Color = lk::clRed;
    c.Brush.Color = lk::clWhite;
    c.Polyline({{cx - 385, v + 170}, {cx - 385, v + 80}, {cx - 330, v + 80}, {cx - 330, v - 230}});
    c.Rectangle(cx - 380, 20, cx - 180, 150);
    c.Pen.Color = lk::clBlack;
    c.Ellipse(cx - 270, v + 30, cx - 150, v + 150);
    c.Pen = {lk::hex(0x808080), 12};
    c.Arc(cx - 270, v + 38, cx - 150, v + 158, cx - 130, v, cx - 290, v);
    c.Pen = {lk::clBlack, 6};
    c.Brush.Color = lk::clBlue;
    c.Polygon({{cx - 385, v + 170}, {cx - 335, v + 120}, {cx - 285, v + 170}, {cx - 335, v + 220}});
    c.Polygon({{cx - 360, v + 60}, {cx - 330, v + 20}, {cx - 300, v + 60}});
    c.Rectangle(cx - 360, v + 10, cx - 240, v - 40);
    c.Rectangle(cx - 360, v - 50, cx - 240, v - 100);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Font.Color = lk::clBlack;
    for (const Label& l : kLabels)
        c.TextOut(cx + l.dx, l.absoluteY ? l.dy : v + l.dy, l.text);
}

// One tick: the beam grows to the specimen, then the EDX ray and the WDX
// wave run out together; once the ray has arrived the wave, reflected at the
// crystal, runs down to the WDX detector; when it is there the peaks appear.
void TFormREMEDX::TimerWelleTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int cx = SchemeCX(), v = SchemeCY();
    c.Pen = {lk::clRed, 10};
    c.Font.Color = lk::clBlack;

    if (Step.BeamEndY <= v + 255) {
        lk::Line(c, {cx, Step.BeamEndY}, {cx, Step.BeamEndY + 10});
        Step.BeamEndY += 10;
    }
    if (Step.BeamEndY == 80) {
        c.Brush.Style = lk::bsClear;
        c.Font.Height = sy(16);
        c.Font.Color = lk::clYellow;
        c.TextOut(cx + 10, 80, "Elektronenstrahl");
    }
    const int y = Step.BeamEndY;
    auto wavePoint = [&] { return lk::Point{cx - Step.WaveDX, y - Step.WaveDY}; };
    if (y > v + 255 && Step.RayDY < 128) {
        c.Pen = {lk::hex(0xAA0CCB), 5};
        const lk::Point from{cx + Step.RayDX, y - Step.RayDY};
        Step.RayDX += 3;
        Step.RayDY += 3;
        lk::Line(c, from, {cx + Step.RayDX, y - Step.RayDY});
        c.Pen.Color = lk::hex(0xC8024D);
        const lk::Point w = wavePoint();
        Step.WaveDX += 5;
        Step.WaveDY = lk::Round(5 * std::sin(Step.WaveDX / 1.2) + Step.WaveDX);
        lk::Line(c, w, wavePoint());
    } else if (y > v + 255 && Step.RayDY > 128) {
        c.Pen = {lk::hex(0xC8024D), 5};
        const lk::Point w = wavePoint();
        Step.WaveDX += 5;
        Step.WaveDY = 420 - lk::Round(5 * std::sin(Step.WaveDX / 1.2) + Step.WaveDX);
        lk::Line(c, w, wavePoint());
    }
    if (Step.WaveDX > 300) {
        c.Pen.Color = lk::clRed;
        c.Brush = {lk::clRed};
        for (const Peak& p : kEdxPeaks)
            c.Polygon({{cx + p.left, 150}, {cx + p.apexX, p.apexY}, {cx + p.right, 150}});
        for (const Peak& p : kWdxPeaks)
            c.Polygon({{cx + p.left, 150}, {cx + p.apexX, p.apexY}, {cx + p.right, 150}});
        TimerWelle.SetEnabled(false);
    }
}

} // namespace metallography
