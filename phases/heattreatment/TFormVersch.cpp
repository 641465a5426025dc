// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormVersch.h"

namespace phases {

namespace {

// The frame: tempering temperature 450 to 700 °C in steps of 50 °C (143
// columns), strength in steps of 300 N/mm² and percentages in steps of 30 %
// (83 rows).
constexpr int kLeft = 35, kTop = 65, kRight = 750, kBottom = 480;
constexpr int kGridRows[] = {397, 314, 231, 148};
constexpr int kGridColumns[] = {35, 178, 321, 464, 607};

constexpr lk::PlacedText kLabels[] = {
    {5, 43, "Streckgrenze+Zugfestigkeit / N/qmm "},
    {0, 59, "1500"},
    {0, 142, "1200"},
    {0, 225, " 900"},
    {0, 308, " 600"},
    {0, 391, " 300"},
    {507, 43, "Bruchdehnung+Brucheinschnürung/%"},
    {749, 225, " 90"},
    {749, 308, " 60"},
    {749, 391, " 30"},
    {467, 502, "Anlasstemperatur / °C"},
    {28, 485, "450"},
    {171, 485, "500"},
    {314, 485, "550"},
    {457, 485, "600"},
    {600, 485, "650"},
    {743, 485, "700"},
};
constexpr int kLabelHeight = 14;

// One property over the tempering temperature: a straight line grown by one
// step a tick until its x has passed the limit, then labelled. The tensile
// strength is redrawn from its start every tick.
struct Property {
    lk::Color colour;
    int dx;
    int dy;
    bool fromStart;
    int limit;
    lk::PlacedText label;
};
constexpr Property kProperties[] = {
    {lk::clPurple, 12, 1, true, 620, {353, 270, " Zugfestigkeit "}},
    {lk::clGreen, 15, -1, false, 610, {353, 320, " Brucheinschnürung "}},
    {lk::clBlue, 12, 1, false, 610, {353, 360, " Streckgrenze "}},
    {lk::clRed, 15, -1, false, 610, {353, 412, " Bruchdehnung "}},
};

} // namespace

TFormVersch::TFormVersch() : LessonWindow("TFormVersch", Lesson("Vergütungsschaubild eines C 45"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { Reset(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxTitel.OnPaint = [this] { PaintBoxTitelPaint(); };
    lk::MenuItem* const items[] = {&Zugfestigkeit1, &Brucheinschnrung1, &Streckgrenze1, &Bruchdehnung1};
    for (int i = 0; i < 4; ++i) {
        lk::Timer* t = &TimerOf(i);
        items[i]->OnClick = [t] { t->SetEnabled(true); };
        t->OnTimer = [this, i] { CurveStep(i); };
    }
    LschenNeu1.OnClick = [this] {
        Repaint();
        Reset();
    };
}

// Layout, and every curve back to its start: the repaint erases them.
void TFormVersch::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds((Width() - 770) / 2, (Height() - 530 - 80) / 2, 770, 530);
    PaintBoxTitel.SetBounds((Width() - 770 + 50) / 2, (Height() - 530 - 48) / 2, 735, 30);
    Reset();
}

void TFormVersch::Reset()
{
    for (int i = 0; i < 4; ++i)
        TimerOf(i).SetEnabled(false);
    Step = {};
}

// The title strip lies over the diagram's top and covers its rows 16 to 45,
// the top of the two axis titles included.
void TFormVersch::PaintBoxTitelPaint()
{
    lk::Canvas& c = PaintBoxTitel.Canvas;
    c.Brush = {lk::hex(0xFFD700)};
    c.Pen = {lk::clBlack, 1};
    c.Rectangle(0, 0, 735, 30);
    c.Font.Height = 18;
    c.Font.Color = lk::clBlack;
    c.TextOut(66, 2, "Mechanische Eigenschaften in Abhängigkeit von der Anlasstemperatur");
}

void TFormVersch::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::hex(0xFFD700)};
    c.Pen = {lk::hex(0x010000), 2};
    c.Rectangle(kLeft, kTop, kRight, kBottom);

    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    for (const int y : kGridRows)
        lk::Line(c, kLeft, y, kRight, y);
    for (const int x : kGridColumns)
        lk::Line(c, x, kTop, x, kBottom);

    c.Font.Color = lk::clWhite;
    c.Font.Height = kLabelHeight;
    lk::Texts(c, kLabels);
}

lk::Timer& TFormVersch::TimerOf(int i)
{
    lk::Timer* const all[] = {&TimerZug, &TimerBruchein, &TimerStreck, &TimerBruchde};
    return *all[i];
}

TFormVersch::Pos& TFormVersch::PosOf(int i)
{
    Pos* const all[] = {&Step.PosZug, &Step.PosBruchein, &Step.PosStreck, &Step.PosBruchde};
    return *all[i];
}

// One step of a curve; past its limit the timer stops and the label is
// written (again, when a finished curve is chosen once more).
void TFormVersch::CurveStep(int i)
{
    const Property& p = kProperties[i];
    Pos& pos = PosOf(i);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {p.colour, 3};
    c.Font.Color = p.colour;
    if (pos.x <= p.limit) {
        const Pos start = Steps{}.PosZug;
        if (p.fromStart)
            c.MoveTo(start.x, start.y);
        else
            c.MoveTo(pos.x, pos.y);
        pos.x += p.dx;
        pos.y += p.dy;
        c.LineTo(pos.x, pos.y);
    }
    if (pos.x > p.limit) {
        TimerOf(i).SetEnabled(false);

        c.Font.Height = kLabelHeight;
        lk::Texts(c, std::span(&p.label, 1));
    }
}

} // namespace phases
