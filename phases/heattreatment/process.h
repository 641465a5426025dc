// SPDX-License-Identifier: GPL-3.0-or-later
// The heat-treatment process lessons (hardening, normalising, quenching and
// tempering): a temperature-time course drawn step by step with small
// micrographs of the structure at the named moments, a red box with the
// treatment's definition after DIN EN 10052 and an explanation memo below.
//
// This unit holds what the three windows share: the step state, the picture
// events, the boxes, the graded background and the layout of the window with
// its definition box and memo (ProcessWindow). The hardening and
// normalising windows are one design on top of it (HeatTreatWindow, with the
// ZTU diagram beside the process); the quench-and-temper window has its own
// process frame.
#pragma once

#include "../exclusive.h"
#include "../lessonwindow.h"
#include "../ztucon.h"

#include "lessonkit/lessonkit.h"

#include <array>
#include <span>

namespace phases::process {

// What a running animation changes: the column and row reached and the next
// micrograph to draw.
struct Steps {
    int CurveX = 0;
    float CurveY = 0;
    int FrameIndex = 0;
};

// A red box with three white lines on it, drawn with the canvas's pen.
struct LabelBox {
    lk::Segment corners;
    std::array<lk::PlacedText, 3> texts;
};
void DrawLabelBox(lk::Canvas& c, const LabelBox& box);

// What happens when the process reaches a column: a box, a micrograph and a
// caption, each optional, in that order. The micrograph is the picture
// `FrameIndex`, after FrameIndex := `picture` unless that is kKeep; FrameIndex
// then moves on by one.
constexpr int kKeep = -1, kNoPicture = -2;
struct PictureEvent {
    int column;
    int picture;
    lk::Point at;
    const char* caption = nullptr;
    lk::Point captionAt{};
    lk::Color captionColour = lk::clBlack;
    const LabelBox* box = nullptr;
};
// Runs the events of the column s.CurveX has reached.
void PictureEvents(lk::Canvas& c, const lk::ImageList& pictures, std::span<const PictureEvent> events, Steps& s);
// Draws picture FrameIndex at `at` and moves FrameIndex on.
void NextPicture(lk::Canvas& c, const lk::ImageList& pictures, lk::Point at, Steps& s);

// The background of the process diagrams, yellow at the top to orange at row
// 100 * rowStep: 101 lines of pen width 4, one every rowStep rows.
void GradedBackground(lk::Canvas& c, int width, int rowStep);

// A white time arrow pointing right, from x1 to x2 at row y.
void TimeArrow(lk::Canvas& c, int x1, int x2, int y);

// The temperature labels left of a process frame at row 20, every 200 °C
// (46 rows) from 1200 °C: the top two black, the rest white, x at `left`.
void TemperatureLabels(lk::Canvas& c, int left);

// Where a window places its parts below the 770 x 500 diagram box.
struct Layout {
    int defWidth, defHeight;
    int belowOffset;     // the definition box and memo stand at (height - 500 + belowOffset) div 2
    int memoLeftOffset;  // the memo at (width - 770 + memoLeftOffset) div 2
    int memoWidth, memoHeight;
    lk::ScrollBars memoScrollBars;
};

// The window of a process lesson: the diagram box, the definition box and the
// explanation memo, laid out on every paint; the micrographs.
class ProcessWindow : public lk::LessonWindow {
public:
    ProcessWindow(const char* className, const char* caption, const Layout& layout,
                  std::span<const lk::PlacedText> definition, std::span<const char* const> explanation,
                  const char* pictureList, int pictureCount);

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxDef{this, "PaintBoxDef"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::ImageList ImageListGef{100, 100};

    Steps Step;

protected:
    void FormCreate() override;
    // Lays the parts out (every paint).
    void PlaceParts();

private:
    void PaintBoxDefPaint();

    const Layout& layout_;
    std::span<const lk::PlacedText> definition_;
    std::span<const char* const> explanation_;
    const char* pictureList_;
    int pictureCount_;
};

// ---------------------------------------------------------------- hardening and normalising

// The static scene of the hardening and normalising windows: the process
// frame on the left, the ZTU diagram of the 0.45 % steel on the right.
void PaintHeatTreatScene(lk::PaintBox& box);

// Where the overlay lies: over the ZTU frame from about 826 °C down to 12
// pixels below the frame.
lk::Rect HeatTreatOverlay(const lk::PaintBox& haupt);

// The ZTU curves of the two windows.
enum class Cooling {
    Quench, // water: a parabola down to martensite
    Air,    // still air: the cooling law with an arrest while ferrite and pearlite form
};

// One treatment: its texts, how it cools and its pictures.
struct Treatment {
    const char* caption;
    const char* processCaption;     // the process command
    ztucon::CommandNames ztu;        // the ZTU command and its timer
    Layout layout;
    std::span<const lk::PlacedText> definition;
    std::span<const char* const> explanation;
    const char* pictureList;
    int pictureCount;
    lk::Segment holdBox; // the box over the hold, saying what it is
    std::span<const PictureEvent> coolingEvents; // after those of heating and holding, which both share
    Cooling cooling;
};

// One tick of the process animation; returns true at its end.
bool ProcessTick(lk::Canvas& c, const lk::ImageList& pictures, const Treatment& t, Steps& s);
// One tick of the ZTU animation on the overlay (the final micrograph goes on
// the diagram box); returns true at its end.
bool ZtuTick(lk::Canvas& overlay, lk::Canvas& haupt, const lk::ImageList& pictures, Cooling cooling, Steps& s);

class HeatTreatWindow : public ProcessWindow {
public:
    explicit HeatTreatWindow(const char* className, const Treatment& t);

    lk::MenuItem Austenitisierung;
    lk::MenuItem ZTUItem; // named by the window
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"}; // the overlay the ZTU curve is traced on
    lk::Timer TimerZTA{this, "TimerZTA", 50};
    lk::Timer TimerZTU; // named by the window

protected:
    void FormCreate() override;

private:
    void FormPaint();
    void PlaceOverlay();
    void Start(int i);
    void Finished();

    const Treatment& t_;
    ExclusiveRuns Runs{{&Austenitisierung, &ZTUItem}, {&TimerZTA, &TimerZTU}};
};

} // namespace phases::process
