// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauer1.h"

#include <cmath>
#include <numbers>

namespace mechanical {

namespace {

constexpr lk::Color clGrid = lk::clGray;
constexpr lk::Color clTopBar = lk::hex(0x01D9FF);
constexpr lk::Color clTrace = lk::clRed;
constexpr lk::Color clLabelGround = lk::clRed;

// The time axis; stresses are drawn 2 N/mm² per pixel above (tension) and below it.
constexpr int kAxisY = 250;
// Phase advance of the wave in degrees per pixel of time: one period every 24 pixels.
constexpr int kDegreesPerPixel = 15;

constexpr lk::Segment kGrid[] = {
    {30, 100, 740, 100}, {30, 150, 740, 150}, {30, 200, 740, 200},
    {30, 300, 740, 300}, {30, 350, 740, 350}, {30, 400, 740, 400},
};

constexpr lk::PlacedText kAxisLabels[] = {
    {14, 29, " + Spannung in N/qmm"}, {14, 455, " - Spannung in N/qmm "},
    {3, 50, "400"}, {3, 440, "-400"}, {3, 140, "200"}, {3, 340, "-200"},
    {715, 230, "Zeit"}, {10, 240, " 0 "},
};

// The input bar: the names stand left of their fields.
constexpr lk::PlacedText kInputLabels[] = {
    {20, 1, "Eingabe:"}, {140, 1, "Spannungsamplitude"}, {390, 1, "Mittelspannung"},
};

// Where the range labels are written, each on a red ground.
constexpr lk::Point kLabelAt{370, 460};

} // namespace

TFormDauer1::TFormDauer1() : LessonWindow("TFormDauer1", Lesson("Bereiche der Dauerschwingbeanspruchung"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    ButtonStart.OnClick = [this] { ButtonStartClick(); };
    Neu1.OnClick = [this] { Neu1Click(); };
    TimerSchwing.OnTimer = [this] { TimerSchwingTimer(); };
}

void TFormDauer1::FormCreate()
{
    EditAmpli.SetText("0");
    EditMitte.SetText("0");
    SetActiveControl(&ButtonStart);
}

// The diagram and the input bar lying over its top.
void TFormDauer1::FormPaint()
{
    SetAutoScroll(false);
    const int left = lk::div(Width() - 750, 2);
    const int top = lk::div(Height() - 500 - 20, 2);
    PaintBoxHaupt.SetBounds(left, top, 750, 500);
    ButtonStart.SetBounds(left + 750 - 70, top + 2, 60, 25);
    EditMitte.SetBounds(left + 750 - 220, top + 2, 60, 25);
    EditAmpli.SetBounds(left + 750 - 430, top + 2, 60, 25);
}

void TFormDauer1::FormClose() { Reset(); }

void TFormDauer1::Neu1Click()
{
    Repaint();
    Reset();
}

void TFormDauer1::Reset()
{
    Step = {};
    EditAmpli.SetText("0");
    EditMitte.SetText("0");
    TimerSchwing.SetEnabled(false);
}

// The empty stress-time diagram with the input bar.
void TFormDauer1::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {clGrid, 1};
    c.Brush = {lk::clWhite};
    c.Rectangle(0, 0, 750, 500);
    c.Brush.Color = clTopBar;
    c.Rectangle(0, 0, 750, 30);
    c.Brush.Color = lk::clWhite;
    c.Rectangle(30, 50, 740, 450);

    lk::Lines(c, kGrid);
    for (int x = 80; x <= 680; x += 50)
        lk::Line(c, x, 50, x, 450);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 14;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kAxisLabels);

    // A silver brush that stays transparent: only the bar's outline shows.
    c.Font.Height = 18;
    c.Brush.Color = lk::clSilver;
    c.Rectangle(0, 0, 750, 27);
    lk::Texts(c, kInputLabels);

    c.Pen.Width = 3;
    lk::Line(c, 30, 50, 30, 450);
    lk::Line(c, 30, kAxisY, 730, kAxisY);
    c.Polygon({{710, 245}, {710, 255}, {735, 250}});
}

// Both fields are read before anything changes: a text that is not a number
// ends the click in the error box, and a load too large for the plot is
// ignored; either way a running trace goes on with its own load.
void TFormDauer1::ButtonStartClick()
{
    const std::optional<Loading> load = TypedLoading(EditAmpli.Text(), EditMitte.Text());
    if (!load)
        return;

    Step.Load = *load;
    TimerSchwing.SetEnabled(true);

    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Height = 18;
    c.Font.Color = lk::clWhite;
    c.Brush = {clLabelGround};
    for (const char* label : RangeLabels(*load)) {
        const lk::Point size = c.TextExtent(label);
        c.FillRect({kLabelAt.x, kLabelAt.y, kLabelAt.x + size.x, kLabelAt.y + size.y});
        c.TextOut(kLabelAt.x, kLabelAt.y, label);
    }
}

// One segment of the wave, 2 pixels of time; at x = 700 the trace is complete
// and the timer stops (a later "&Start" draws nothing more until "&Neu").
void TFormDauer1::TimerSchwingTimer()
{
    if (Step.SignalX < kEndX) {
        lk::Canvas& c = PaintBoxHaupt.Canvas;
        c.Pen = {clTrace, 3};
        const int offset = kAxisY - Step.Load.Mean;
        c.MoveTo(Step.SignalX - 40, lk::Round(Step.SignalValue + offset));
        Step.SignalValue = static_cast<float>(-Step.Load.Amplitude *
                                              std::sin(kDegreesPerPixel * Step.SignalX * std::numbers::pi / 180));
        Step.SignalX += 2;
        c.LineTo(Step.SignalX - 40, lk::Round(Step.SignalValue + offset));
    }
    if (Step.SignalX >= kEndX)
        TimerSchwing.SetEnabled(false);
}

} // namespace mechanical
