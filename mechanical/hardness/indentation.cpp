// SPDX-License-Identifier: GPL-3.0-or-later
#include "indentation.h"

#include <utility>

namespace mechanical {

namespace {

constexpr int kBoxWidth = 570;
constexpr int kBoxHeight = 480;

} // namespace

IndentationLesson::IndentationLesson(const char* name, std::string caption,
                                     const std::vector<std::string>& explanation)
    : LessonWindow(name, Lesson(std::move(caption))), explanation_(explanation)
{
    // The layout is redone on every paint, so the boxes and the explanation follow any change of
    // window size.
    OnPaint = [this] { FormPaint(); };
}

void IndentationLesson::FormCreate()
{
    const lk::Font boxFont{"MS Sans Serif", 18, false, lk::clBlack};
    PaintBoxHaupt.SetFont(boxFont);
    PaintBoxDown.SetFont(boxFont);

    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(true);
    MemoErlaeuterung.SetTabStop(false);
    // explanation_ is a reference, so the vector given to the constructor must outlive the window.
    MemoErlaeuterung.SetLines(explanation_);
}

// Lays the components out at every paint: the two boxes on top of each other
// right of the explanation, which fills the left edge down to the status bar.
void IndentationLesson::FormPaint()
{
    SetAutoScroll(false);
    // Centres the boxes in the space right of the 225-pixel explanation; a 1000 x 700 window gives
    // left = (1000 - 570 + 226) / 2 = 328 and top = (700 - 480 - 80) / 2 = 70.
    const int left = lk::div(Width() - kBoxWidth + 226, 2);
    const int top = lk::div(Height() - kBoxHeight - 80, 2);
    PaintBoxHaupt.SetBounds(left, top, kBoxWidth, kBoxHeight);
    PaintBoxDown.SetBounds(left, top, kBoxWidth, kBoxHeight);
    MemoErlaeuterung.SetBounds(0, 0, 225, Height() - StatusBarHilfe.Height() - 25);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
}

void IndentationLesson::PaintSceneBase(int fieldLeft, int fieldRightMargin)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clBlack, 1};
    c.Brush = {kBoxMargin};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    c.Brush.Color = kFieldColour;
    // The field sits 20 pixels in from the box's top and bottom edges.
    c.Rectangle(fieldLeft, 20, PaintBoxHaupt.Width() - fieldRightMargin, PaintBoxHaupt.Height() - 20);

    c.Brush.Color = kIndenterColour;
    // The brush is set first because DrawIndenter uses the canvas's current pen and brush; a
    // repaint during a run shows the indenter at its current step.
    DrawIndenter(c, Step.IndenterY);
}

void IndentationLesson::StartRun()
{
    TimerDown.SetInterval(kTravelInterval);
    TimerDown.SetEnabled(true);
    // IndenterY is left as it stands, so a run resumes from the current height instead of
    // restarting at rest.
    Step.Ascending = false;
}

void IndentationLesson::ResetRun()
{
    // Steps{} puts the indenter back at y = 200, going down.
    Step = {};
    TimerDown.SetEnabled(false);
}

void IndentationLesson::StepDown()
{
    // From rest this draws the frames y = 200 to 279, eighty ticks at one pixel each, then does
    // nothing.
    if (Step.IndenterY < 280 && !Step.Ascending) {
        lk::Canvas& c = PaintBoxDown.Canvas;
        c.Pen.Mode = lk::pmCopy;
        c.Pen.Color = lk::clBlack;
        DrawIndenter(c, Step.IndenterY);
        ++Step.IndenterY;
    }
}

void DrawTipHolder(lk::Canvas& c, int y)
{
    c.Polygon({{174, y - 15}, {170, y - 55}, {253, y - 55}, {248, y - 15}, {180, y - 15}});
}

void DrawPointedTip(lk::Canvas& c, int y) { c.Polygon({{174, y - 15}, {212, y}, {246, y - 15}}); }

void DrawForceArrow(lk::Canvas& c, int fromY, int tipY)
{
    lk::Line(c, 212, fromY, 212, tipY);
    lk::ArrowHead(c, {212, tipY}, lk::Towards::Down, 20, 6);
}

void DrawSpecimen(lk::Canvas& c)
{
    c.Brush.Color = kSpecimenColour;
    // The specimen's top edge is y = 270, so kDwellY = 271 is the first pixel inside it.
    c.Rectangle(50, 270, 380, 300);
}

void DrawPlanSpecimen(lk::Canvas& c)
{
    c.Brush = {kSpecimenColour};
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psSolid;
    c.Rectangle(50, 340, 380, 450);
}

void DrawCentreLines(lk::Canvas& c, int left)
{
    c.Pen.Style = lk::psDot;
    lk::Line(c, 212, 260, 212, 432);
    lk::Line(c, left, 396, 248, 396);
}

void DrawProjectionLines(lk::Canvas& c, int x1, int x2)
{
    lk::Line(c, x1, 270, x1, 395);
    lk::Line(c, x2, 270, x2, 395);
}

void DrawSceneLabels(lk::Canvas& c, std::span<const lk::PlacedText> labels)
{
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    lk::Texts(c, labels);
}

void DrawFormulaHead(lk::Canvas& c, const lk::PlacedText& title, const char* symbol)
{
    c.TextOut(title.x, title.y, title.text);
    // The symbol sits level with the fraction bar at y = 137, between the numerator at y = 110 and
    // the denominator at y = 140.
    c.TextOut(270, 125, symbol);
    c.TextOut(335, 110, "0.102 * Prüfkraft F ");
    c.TextOut(330, 140, "Eindruckoberfläche A ");
    lk::Line(c, 320, 137, 500, 137);
}

} // namespace mechanical
