// SPDX-License-Identifier: GPL-3.0-or-later
// The cooling runs of the phase diagrams (types 1 to 4). A run is an alloy's
// cooling line coming down the diagram a few pixels per timer tick; at the rows
// it reaches, three tables of the window say what happens:
//
// - events: a named stage of the window at a row (a caption, a permanent line,
//   a curve traced, the fractions, memo lines appended);
// - tie series: the tie line (with whatever lines go with it) moving through a
//   two-phase field, one row per step. A step draws the previous row's lines
//   again (they are drawn in not-xor, so they vanish), the run's picture, then
//   the row's own lines;
// - the picture schedule: which tie steps show the next picture, the current one
//   again or none, and where the image list's background colour changes.
//
// The window keeps its static drawing, its tables and its stages; this unit the
// mechanics all of them share.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace phases {

// What a step shows of the run's picture sequence: the next picture (the index
// moves on), the current one again (it stays), or nothing.
enum class Picture { None, Next, Again };

// A row of a picture schedule: at cooling-line row y the tie step shows the
// picture so, after setting the image list's background colour if one is given
// (it fills the masked parts of the pictures from then on).
struct PictureRow {
    int y;
    Picture how;
    std::optional<lk::Color> background = std::nullopt;
};

// A row of an event table: at cooling-line row y the window's stage, before the
// row's tie step or after it.
template <class Form>
struct Event {
    int y;
    void (Form::*stage)();
    bool afterTie = false;
};

// A series of tie rows through one two-phase field; Row has at least `int y`.
// Its rows show `picture` unless the schedule says otherwise. The first row
// wipes nothing: what came before it the run's stages end themselves.
template <class Row>
struct TieSeries {
    std::span<const Row> rows;
    Picture picture = Picture::None;
};

// One alloy's run: the components it uses, where it stands (references into the
// window's Steps, so that `Step = {}` starts it afresh) and its fixed data.
struct CoolingRun {
    lk::Timer& timer;
    lk::MenuItem& item;
    int& position; // how far down the cooling line has come
    int& picture;  // next picture of the sequence
    lk::ImageList& pictures;
    lk::Canvas& canvas; // the diagram: pictures and the cooling line go here
    lk::Point slot;     // where the pictures are shown
    int alloyX;
    int lineTopY;     // the cooling line starts here
    int lineDrop = 0; // ... and ends this far above the position
    lk::Color colour = lk::clBlack;
    lk::PlacedText titles[2] = {};

    // Shows picture `how` at the slot.
    void ShowPicture(Picture how);
    // Shows picture `index`; the next one is index + 1.
    void ShowPicture(int index);
    // Down `step` pixels while above `limit`, drawing the cooling line anew.
    void Advance(int step, int limit);
    // The cooling line from its top down to `y`.
    void DrawLine(int y);
    // The run's two title lines in its colour (font and pen take the colour).
    void WriteTitles();
    // The start of a tick of the diagrams with a silver title brush: font "MS
    // Sans Serif", pen width 3 in the run's colour, the titles; the tie canvas
    // draws width 2 in the run's colour, not-xor.
    void BeginTick(lk::Canvas& tie);
};

// What a window gives the tie steps of a run: how the moving lines of a row are
// drawn (twice they vanish), and what else a step does after the picture
// (`between`, before the row's lines) and at its end (`after`). Either may be empty.
template <class Row>
struct TieDrawing {
    std::function<void(const Row&)> lines;
    std::function<void(const Row&)> between = {};
    std::function<void(const Row&)> after = {};
};

// The tables of one run.
template <class Form, class Row>
struct RunTables {
    std::span<const Event<Form>> events;
    std::span<const TieSeries<Row>> ties;
    std::span<const PictureRow> pictures;
};

// What the picture schedule says for a tie step at row y.
const PictureRow* ScheduledAt(std::span<const PictureRow> schedule, int y);

// Everything the tables give for the run's current row, in order: the stages
// that come first, the tie step, the stages that come after it.
template <class Form, class Row>
void AtRow(Form& form, CoolingRun& run, const RunTables<Form, Row>& tables, const TieDrawing<Row>& drawing)
{
    const int y = run.position;
    auto stages = [&](bool afterTie) {
        for (const Event<Form>& e : tables.events)
            if (e.y == y && e.afterTie == afterTie)
                (form.*e.stage)();
    };
    stages(false);

    for (const TieSeries<Row>& series : tables.ties) {
        for (size_t i = 0; i < series.rows.size(); ++i) {
            const Row& row = series.rows[i];
            if (row.y != y)
                continue;
            if (i > 0)
                drawing.lines(series.rows[i - 1]);
            Picture how = series.picture;
            if (const PictureRow* scheduled = ScheduledAt(tables.pictures, y)) {
                if (scheduled->background)
                    run.pictures.BkColor = *scheduled->background;
                how = scheduled->how;
            }
            run.ShowPicture(how);
            if (drawing.between)
                drawing.between(row);
            drawing.lines(row);
            if (drawing.after)
                drawing.after(row);
        }
    }

    stages(true);
}

// The runs of a window with one start item per alloy. Starting one locks the
// other items; the own item pauses and resumes the run. At its end the items of
// the runs not started yet unlock again and its own stays locked until the
// window is cleared.
class RunSet {
public:
    RunSet(std::vector<CoolingRun*> runs, int startY) : runs_(std::move(runs)), startY_(startY) {}

    void Start(CoolingRun& run);
    void End(CoolingRun& run);
    // Every timer off and every item ready; the positions are the window's to reset.
    void Reset();

private:
    std::vector<CoolingRun*> runs_;
    int startY_;
};

// The components the windows of the diagrams with limited solid solubility
// (types 3 and 4) share: the explanation beside the diagram, the diagram with a
// second box over it on which the tie lines are drawn, and the first three
// alloys' start items, timers and pictures.
class TieBoxWindow : public lk::LessonWindow {
public:
    lk::MenuItem StartL1{this, "StartL1", "Start/StoppL&1"};
    lk::MenuItem StartL2{this, "StartL2", "Start/StoppL&2"};
    lk::MenuItem StartL3{this, "StartL3", "Start/StoppL&3"};

    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxUmwandlung{this, "PaintBoxUmwandlung"};
    lk::Timer TimerL1{this, "TimerL1", 50};
    lk::Timer TimerL2{this, "TimerL2", 50};
    lk::Timer TimerL3{this, "TimerL3", 50};
    lk::ImageList ImageListL1{80, 80};
    lk::ImageList ImageListL2{80, 80};
    lk::ImageList ImageListL3{80, 80};

    // A tie line at row y from s to t.
    struct Tie {
        int y;
        int s;
        int t;
    };

protected:
    using LessonWindow::LessonWindow;

    // The memo's fixed settings: pale yellow, read-only, no tab stop, a
    // horizontal scroll bar for the lines that do not wrap.
    void SetUpExplanation();
    // Each repaint: both boxes square at (left, top), the memo from the top
    // down to the status bar, with its base text in helvetica 12.
    void LayOut(int left, int top, int boxSize, int memoLeft, int memoWidth, const std::vector<std::string>& text);
    // A tie line on the tie box, `drop` pixels above its row; drawn twice it vanishes.
    void DrawTie(const Tie& tie, int drop = 0);
};

} // namespace phases
