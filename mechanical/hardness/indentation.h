// SPDX-License-Identifier: GPL-3.0-or-later
// What the three hardness-test lessons (ball, pyramid, cone) share: one
// window design in which an indenter is pressed into a specimen, held there
// and lifted again.
//
// Two paint boxes of 570 x 480 lie on top of each other right of the
// explanation: PaintBoxHaupt carries the static scene (painted by the
// lesson), PaintBoxDown has no paint handler and is the surface the timer
// draws the moving indenter on, so each frame lands on top of the scene.
// The indenter is placed by one y (its lowest point) that rests at 200; each
// lesson draws its own indenter and runs its own tick, using the steps and
// drawings collected here.
#pragma once

#include "../lessonwindow.h"

#include <span>
#include <string>
#include <vector>

namespace mechanical {

constexpr lk::Color kFieldColour = lk::hex(0xFFFF7F); // drawing field, also the eraser
constexpr lk::Color kIndenterColour = lk::hex(0xDE0000);
constexpr lk::Color kSpecimenColour = lk::clSilver;

class IndentationLesson : public lk::LessonWindow {
public:
    // Where the indenter rests.
    static constexpr int kRestY = 200;

    // The animation's step state: the y of the indenter's lowest point (box
    // pixels) and whether it is on its way down or back up. At rest
    // (Steps{}) it is at the top, going down next.
    struct Steps {
        int IndenterY = kRestY;
        bool Ascending = false;
    };
    Steps Step;

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxDown{this, "PaintBoxDown"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Timer TimerDown{this, "TimerDown", 10};

protected:
    // The indenter travels at 10 ms a pixel; the load is held at 1.5 s a
    // pixel from y = 271 on, once the indenter has entered the specimen.
    static constexpr int kTravelInterval = 10;
    static constexpr int kDwellInterval = 1500;
    static constexpr int kDwellY = 271;

    IndentationLesson(const char* name, std::string caption, const std::vector<std::string>& explanation);

    // The lesson's indenter at y, with the canvas's current pen and brush.
    virtual void DrawIndenter(lk::Canvas& c, int y) = 0;

    // The scene's background: the cyan margin, the drawing field from
    // fieldLeft to the box's width minus fieldRightMargin (black outlines),
    // and the indenter where the animation has it, in the indenter colour.
    void PaintSceneBase(int fieldLeft, int fieldRightMargin);

    // "&Start": fast travel, going down from where the indenter is.
    void StartRun();
    // Back to rest: indenter at the top, timer off.
    void ResetRun();

    // One step down: the indenter is drawn over the previous frames without
    // erasing, so the holder's black top edges pile up into a growing load
    // rod. Does nothing once the indenter has turned or reached 280.
    void StepDown();

private:
    void FormCreate() override;
    void FormPaint();

    const std::vector<std::string>& explanation_;
};

// The holder of the pointed indenters (pyramid and cone): a trapezoid
// narrowing downwards, its foot at y - 15.
void DrawTipHolder(lk::Canvas& c, int y);
// A pointed tip under that holder with its point at (212, y): the Vickers
// pyramid, and the Rockwell cone cut short (used to wipe its point).
void DrawPointedTip(lk::Canvas& c, int y);

// The test force F: an arrow straight down at x = 212 from fromY to its tip at tipY.
void DrawForceArrow(lk::Canvas& c, int fromY, int tipY);

// The specimen in the side view, lying flat under the indenter.
void DrawSpecimen(lk::Canvas& c);

// The specimen seen from above (below the side view), in silver with a black
// outline; the canvas keeps that pen and brush for the impression.
void DrawPlanSpecimen(lk::Canvas& c);

// The dotted centre lines through the impression in the plan view; the
// horizontal one starts at left. Leaves the pen dotted.
void DrawCentreLines(lk::Canvas& c, int left);

// The projection lines from the impression's edges at x1 and x2 in the side
// view down to the plan view, with the pen as it stands.
void DrawProjectionLines(lk::Canvas& c, int x1, int x2);

// The scene's labels, transparent, font height 18.
void DrawSceneLabels(lk::Canvas& c, std::span<const lk::PlacedText> labels);

// The head of a formula block: its title, "<symbol> = 0.102 * Prüfkraft F /
// Eindruckoberfläche A" with the fraction bar, in the canvas's font and pen.
void DrawFormulaHead(lk::Canvas& c, const lk::PlacedText& title, const char* symbol);

} // namespace mechanical
