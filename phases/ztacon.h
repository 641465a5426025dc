// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous austenitising (ZTA) lessons: an unalloyed steel's corner of
// the iron-carbon diagram beside an empty ZTA frame with a logarithmic time
// axis. A demonstration traces three heating curves (2.5, 35 and 900 °C/min)
// with dots where austenite starts to form and where ferrite and carbide have
// dissolved, and micrographs of the structure below them; then it draws the
// transformation lines that these dots outline. Afterwards the learner types a
// heating rate of his own and sees its curve in the same diagram.
//
// Both windows (0.45 % and 0.70 % carbon) are one design with different data.
// This unit holds the design: the drawing, the heating law, the curve and line
// ticks and the window with its components, handlers and step state
// (HeatingWindow). Each window's unit holds its steel's data.
#pragma once

#include "lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <span>
#include <vector>

namespace phases::ztacon {

// ---------------------------------------------------------------- geometry

// The paint box is 750 x 500. Both frames reach from row 20 (1200 °C) to row
// 400 (200 °C), so 0.38 pixels stand for one degree.
constexpr int kBoxWidth = 750, kBoxHeight = 500;

// Frames and units of one paint: the units are integer quotients kept as
// single-precision reals (200 °C, one time decade, 0.2 % carbon).
struct Frames {
    int ZX0, ZX1, EX0, EX1, Y0, Y1;
    float DY, ZDX, EDX;

    int TemperatureY(double t) const;  // both frames, °C
    int CarbonX(double carbon) const;  // iron-carbon frame, % by weight
};
Frames FramesFor(int W, int H);

// ---------------------------------------------------------------- the laws

// Heating at a constant rate over the logarithmic time axis (54 pixels a
// decade) is the cooling law turned upwards: the curve starts at the overlay's
// bottom row `base` and rises to the right,
//
//     y = base - c * 10^((x - k) / 54)
//
// with c = 0.38 px/°C * v / 60 for a rate of v °C/min (the demonstration's
// slowest curve uses a fitted constant instead). Stored in single precision.
float HeatingLaw(double base, double c, int k, int x);

// The constant of the heating law for a rate in °C/min.
double HeatingConstant(float rate);

// The transformation lines are parabolas over the time axis,
//
//     y = base - a * (x - p)^2,
//
// flat at long times (the equilibrium temperature) and rising steeply towards
// short times, where diffusion needs a higher temperature. Stored in single
// precision.
float Parabola(double base, double a, double p, double x);

// ---------------------------------------------------------------- the data

// A dot where a curve crosses a transformation line: drawn when CurveX (after
// the tick's step) equals `lo` (byColumn), or when lo < CurveY < hi (a row
// band). Blue marks the start of austenite formation, white the end of a
// dissolution. The box is relative to (CurveX, CurveY).
struct Dot {
    bool byColumn;
    int lo, hi;
    bool white;
    int dx1, dy1, dx2, dy2;
};

// One demonstration curve: the heating law's row, offset and constant, the
// column where it ends and its step, its dots and its label.
struct DemoCurve {
    int baseBelowH; // base row = overlay height minus this
    int k;
    double c;
    int limit;
    int step;
    std::span<const Dot> dots;
    const char* label;
    int labelDx, labelDy;
};

// A text of a transformation line or a picture, with its colour and size.
struct Label {
    int dx, dy;
    const char* text;
    lk::Color colour;
    int height;
};

// One transformation line: the parabola over the overlay, drawn leftwards from
// column `start` in steps of 3 down to `end`, then labelled relative to its
// last point. The line of homogeneous austenite is thin and grey.
struct TransformationLine {
    double a, p, q; // y = H - a (x - p)^2 - q
    int start;
    int end;
    bool homogeneity;
    std::span<const Label> labels;
};

// A micrograph of the structure, drawn on PaintBoxHaupt when the slowest curve
// reaches `column`, with its texts (absolute positions, black, 12 px).
struct PictureEvent {
    int column;
    lk::Point at;
    std::span<const lk::PlacedText> texts;
};

// What makes one window of the family.
struct Steel {
    const char* className;
    const char* caption;
    int boxRightMargin;      // PaintBoxHaupt's left = window width - this
    int memoWidth;
    bool boldButton;
    std::span<const char* const> explanation; // the steel's own paragraphs, before the shared closing ones
    // Alloy box and critical temperatures on the iron-carbon diagram.
    lk::Segment alloyBox;
    std::span<const lk::PlacedText> alloyBoxTexts;
    std::span<const lk::Segment> alloyLines;
    std::span<const lk::PlacedText> alloyLabels;
    std::span<const DemoCurve, 3> curves; // 2.5, 35, 900 °C/min
    std::span<const TransformationLine> lines;
    std::span<const PictureEvent> pictures;
    const char* pictureList;
    int pictureCount;
    // The learner's curve ends above this overlay row; its label and number,
    // relative to its end.
    int learnerTopRow;
    int learnerFontHeight;
    lk::Point learnerLabel, learnerNumber;
};

// Draws the static picture on PaintBoxHaupt: graded background, both frames,
// grids, axis labels, the iron-carbon diagram and the steel's box and lines.
// The ZTA frame stays empty.
void PaintDiagram(lk::PaintBox& box, const Steel& steel);

// Where the overlay lies: over the upper part of the ZTA frame, from 1200 °C
// down to about 679 °C, 30 pixels wider than the frame. Its column x stands
// for t = 10^(x / 54 - 1) s.
lk::Rect OverlayBounds(const lk::PaintBox& haupt);

// ---------------------------------------------------------------- the window

// A window of the family: the explanation over the left part, the diagram on
// the right, the input row for the learner's rate below.
class HeatingWindow : public lk::LessonWindow {
public:
    explicit HeatingWindow(const Steel& steel);

    lk::MenuItem TextJanein1{this, "TextJanein1", "&Text Ja/nein"};
    lk::MenuItem Aufheizungskurven{this, "Aufheizungskurven", "&Start ZTA-Diagramm"};
    lk::MenuItem Neu{this, "Neu", "&Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"}; // the overlay the curves are traced on
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Label LabelVauf{this, "LabelVauf", " Aufheizgeschwindigkeit in °C/min (Eingabe 2-999°C/min) "};
    lk::Edit EditVauf{this, "EditVauf"};
    lk::Button ButtonVauf{this, "ButtonVauf", "Start"};
    lk::ImageList ImageListGef{100, 100};

    lk::Timer TimerLog1{this, "TimerLog1", 50};
    lk::Timer TimerLog2{this, "TimerLog2", 50};
    lk::Timer TimerLog3{this, "TimerLog3", 50};
    lk::Timer TimerAc1{this, "TimerAc1", 50};
    lk::Timer TimerAc3{this, "TimerAc3", 50};
    lk::Timer TimerHomo{this, "TimerHomo", 50};
    lk::Timer TimerVauf{this, "TimerVauf", 50};

    // What a run changes: the point of the curve or line being drawn (overlay
    // pixels), the next micrograph and the learner's accepted rate (°C/min).
    struct Steps {
        int CurveX = 0;
        float CurveY = 0;
        int FrameIndex = 0;
        float Rate = 0;
    };
    Steps Step;

protected:
    // The timers of the transformation lines in drawing order; a window with
    // a further line adds its timer between TimerAc3 and TimerHomo.
    void SetLineTimers(std::vector<lk::Timer*> timers);

private:
    void FormCreate() override;
    void FormPaint();
    void FormClose();
    void PaintBoxLogPaint();
    void AufheizungskurvenClick();
    void NeuClick();
    void ButtonVaufClick();
    void StopAllTimers();

    // Stages of the demonstration and of the learner's curve.
    void CurveTick(int i);
    void PictureEventsAt(int column);
    void StartLine(int i);
    void LineTick(int i);
    void InputReady();
    void LearnerTick();
    void LearnerCurveEnded();

    int OverlayH() const { return PaintBoxLog.Height(); }

    const Steel& steel_;
    std::vector<lk::Timer*> lineTimers_;
};

} // namespace phases::ztacon
