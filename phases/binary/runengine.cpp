// SPDX-License-Identifier: GPL-3.0-or-later
#include "runengine.h"

namespace phases {

// None draws nothing; Next draws the picture at the index and then moves the index on by one;
// Again draws that index and leaves it.
void CoolingRun::ShowPicture(Picture how)
{
    if (how == Picture::None)
        return;
    pictures.Draw(canvas, slot.x, slot.y, picture);
    if (how == Picture::Next)
        ++picture;
}

void CoolingRun::ShowPicture(int index)
{
    pictures.Draw(canvas, slot.x, slot.y, index);
    picture = index + 1;
}

// Moves only while above the limit, so it can pass it: with position 298, step 3 and limit 300 it
// goes to 301 and then stops.
void CoolingRun::Advance(int step, int limit)
{
    if (position < limit) {
        position += step;
        DrawLine(position);
    }
}

// The line ends lineDrop pixels above y, not at y itself.
void CoolingRun::DrawLine(int y) { lk::Line(canvas, alloyX, lineTopY, alloyX, y - lineDrop); }

void CoolingRun::WriteTitles()
{
    canvas.Font.Color = colour;
    canvas.Pen.Color = colour;
    lk::Texts(canvas, titles);
}

void CoolingRun::BeginTick(lk::Canvas& tie)
{
    canvas.Font.Name = "MS Sans Serif";
    canvas.Brush = {lk::clSilver};
    canvas.Pen = {colour, 3, lk::psSolid};
    WriteTitles();
    tie.Pen.Width = 2;
    tie.Pen.Color = colour;
    tie.Pen.Mode = lk::pmNotXor;
}

// The first row with this y wins; nullptr lets the series' own picture stand.
const PictureRow* ScheduledAt(std::span<const PictureRow> schedule, int y)
{
    for (const PictureRow& row : schedule)
        if (row.y == y)
            return &row;
    return nullptr;
}

// A second click on the run's item toggles its timer again, so the same call both pauses and
// resumes.
void RunSet::Start(CoolingRun& run)
{
    for (CoolingRun* other : runs_)
        if (other != &run)
            other->item.SetEnabled(false);
    run.timer.SetEnabled(!run.timer.Enabled());
}

// Only runs still at the start row get their items back; a run that has moved stays locked until
// Reset.
void RunSet::End(CoolingRun& run)
{
    for (CoolingRun* other : runs_)
        if (other != &run && other->position == startY_)
            other->item.SetEnabled(true);
    run.item.SetEnabled(false);
    run.timer.SetEnabled(false);
}

// Positions are left alone, so the window must reset its Steps as well.
void RunSet::Reset()
{
    for (CoolingRun* run : runs_)
        run->timer.SetEnabled(false);
    for (CoolingRun* run : runs_)
        run->item.SetEnabled(true);
}

void TieBoxWindow::SetUpExplanation()
{
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
}

void TieBoxWindow::LayOut(int left, int top, int boxSize, int memoLeft, int memoWidth,
                          const std::vector<std::string>& text)
{
    PaintBoxHaupt.SetBounds(left, top, boxSize, boxSize);
    PaintBoxUmwandlung.SetBounds(left, top, boxSize, boxSize);
    MemoErlaeuterung.SetBounds(memoLeft, 0, memoWidth, ClientHeight() - StatusBarHilfe.Height());
    MemoErlaeuterung.Clear();
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetLines(text);
}

// The tie canvas is set to not-xor in BeginTick, so drawing the same tie twice erases it.
void TieBoxWindow::DrawTie(const Tie& tie, int drop)
{
    lk::Line(PaintBoxUmwandlung.Canvas, tie.s, tie.y - drop, tie.t, tie.y - drop);
}

} // namespace phases
