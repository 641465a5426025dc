// SPDX-License-Identifier: GPL-3.0-or-later
// The isothermal transformation (ZTU) lessons: the same scene as the
// continuous-cooling lessons (iron-carbon diagram beside a ZTU diagram with a
// logarithmic time axis) with the lines of an isothermal diagram. Four
// commands each draw one isothermal treatment on an overlay: quenching from
// the austenite region to a holding temperature (a steep red line ending in an
// arrowhead), then holding there (a horizontal red line growing along the time
// axis), with dots where a transformation starts and ends and, at the end, an
// arrowhead and the resulting structure.
//
// Both windows (0.45 % and 0.70 % carbon) are one design with different data:
// this unit holds the design, each window's unit its steel.
#pragma once

#include "../exclusive.h"
#include "../lessonwindow.h"
#include "../ztucon.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace phases::ztuiso {

// A dot on the holding line: a small circle, blue rim, filled black, blue or
// white, in a box relative to (CurveX, CurveY), drawn when CurveX reaches
// `column`.
struct IsoDot {
    int column;
    lk::Color fill;
    int dx1, dy1, dx2, dy2;
};

// How the quench line ends: with an arrowhead as long as the last drop (A),
// or with the drop drawn as a line and a 13-pixel head (B).
enum class Arrow { A, B };

// One isothermal treatment, in overlay pixels. The quench falls 25 rows per
// column while CurveX < quenchLimit; in the tick where it reaches quenchLimit
// the line drops `drop` more rows and gets its arrowhead; from then on each
// tick adds one column of holding at `row` until `endColumn`, where the line
// ends in a right-pointing arrowhead and the structure is written.
struct Isotherm {
    int quenchLimit;
    Arrow arrow;
    int drop;
    int row;
    std::span<const IsoDot> dots;
    int endColumn;
    std::span<const ztucon::EndText> endTexts; // relative to (CurveX, row)
};

// The point that all four isotherms of a window share (overlay pixels).
struct Steps {
    int CurveX = 0;
    float CurveY = 0;
};

// One tick of an isotherm on the overlay. Returns true when the isotherm has
// reached its end column (the end arrow and texts are then drawn).
bool IsothermTick(lk::Canvas& c, const Isotherm& iso, Steps& s);

// Where the overlay lies on the window: over the ZTU frame from about 815 °C
// (1.95 temperature units below the frame's top) down to the frame's bottom,
// 20 pixels wider than the frame. Its row y stands for (277 - y) / 0.34 °C.
lk::Rect OverlayBounds(const lk::PaintBox& haupt, const ztucon::Diagram& d);

// What makes one window of the pair.
struct Steel {
    const char* caption;
    ztucon::Diagram diagram;
    // ZTU lines drawn after the region labels (and so over them).
    std::span<const ztucon::DiagramLine> lateLines;
    std::span<const Isotherm, 4> isotherms; // 20, 330, 530 and 670 °C
    // The explanation between the shared introduction and the shared closing
    // paragraph on quenching: from the line naming the steel on.
    std::span<const char* const> explanation;
    int memoWidth;
    // The 0.70 % window places the diagram box once at creation (replaced by
    // every paint).
    bool placesBoxAtCreate;
};

class IsothermWindow : public lk::LessonWindow {
public:
    IsothermWindow(const char* className, const Steel& steel);

    lk::MenuItem Textjanein1{this, "Textjanein1", "&Text ja/nein"};
    lk::MenuItem T20{this, "T20", "T = &20°C"};
    lk::MenuItem T330{this, "T330", "T = &330°C"};
    lk::MenuItem T530{this, "T530", "T = &530°C"};
    lk::MenuItem T670{this, "T670", "T = 670°C"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "&Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"}; // the overlay the isotherms are drawn on
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer Timer20{this, "Timer20", 50};
    lk::Timer Timer330{this, "Timer330", 50};
    lk::Timer Timer530{this, "Timer530", 50};
    lk::Timer Timer670{this, "Timer670", 50};

    Steps Step;

protected:
    void FormCreate() override;

private:
    void FormPaint();
    void PaintBoxHauptPaint();
    void PlaceOverlay();
    void StartIsotherm(int i);
    void IsothermStep(int i);
    void ClearAll();

    const Steel& steel_;
    lk::MenuItem* const items_[4] = {&T20, &T330, &T530, &T670};
    ExclusiveRuns Runs{{&T20, &T330, &T530, &T670}, {&Timer20, &Timer330, &Timer530, &Timer670}};
};

} // namespace phases::ztuiso
