// SPDX-License-Identifier: GPL-3.0-or-later
// The pulse-echo lessons (TFormUS1: sound workpiece, TFormUS2: workpiece with
// a flaw): one design, PulseEchoWindow, and the drawing pieces of its scene.
//
// The scene is a cross-section of a workpiece with an ultrasonic probe on its
// left face and an oscilloscope screen on the right. The probe sends a sound
// pulse, drawn as a column of black dots, through the workpiece; the back wall
// (and a flaw) reflect it back to the probe, while the screen draws the time
// base: one pixel per tick, so the distance between the transmitted signal and
// an echo on the screen is the sound's travel time, i.e. twice the depth of the
// reflector.
//
// Everything is given in 800 x 600 design units and scaled by the window's
// factors: x coordinates, x radii and pen widths with ScaleX, y coordinates
// with ScaleY. Moving dot columns are kept in pixels and step 4 pixels per
// tick on every screen.
#pragma once

#include "../lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <array>
#include <span>
#include <string>

namespace ndt {

namespace pulseecho {

inline constexpr lk::Color clWorkpiece = lk::clSilver;
inline constexpr lk::Color clProbe = lk::clTeal;
inline constexpr lk::Color clProbeHousing = lk::hex(0x00BBBB);
inline constexpr lk::Color clCouplant = lk::hex(0x7E6001);
inline constexpr lk::Color clScreen = lk::clGray;
inline constexpr lk::Color clTrace = lk::hex(0x80FF80);
inline constexpr lk::Color clFlaw = lk::hex(0x1B1D1B);

inline constexpr const char* kFontFace = "MS Sans Serif";

// x of a point on the screen's trace: design x plus the time base drawn so far
// (in pixels, unscaled).
int TraceX(const lk::Form& f, double designX, int traceLength);

// ---- static scene -------------------------------------------------------

// The whole static scene of both windows; they differ only in the title and in
// the height of the two headings (title and " Oszillographenschirm ").
void DrawStaticScene(const lk::Form& f, lk::Canvas& c, const std::string& title, int headingHeight);

// An oscilloscope screen with its top-left corner at `corner` (design units):
// 254 x 250, in the brush colour, with a wide black bezel (pen width sx(15))
// and a black grid of 20-unit squares (pen width sx(1)). The plate scan has
// one too.
void DrawOscilloscope(const lk::Form& f, lk::Canvas& c, lk::Point corner);

// The workpiece: silver, black outline of width sx(1).
void DrawWorkpiece(const lk::Form& f, lk::Canvas& c);
// "Werkstückdicke" above the workpiece (current font) and, in black, its
// dimension line with arrowheads at both ends.
void DrawThicknessDimension(const lk::Form& f, lk::Canvas& c);
// The thickness as measured on the screen (current pen): a bar from the
// transmitted signal to the back-wall echo with end marks.
void DrawScreenThickness(const lk::Form& f, lk::Canvas& c);
// A dimension line on the workpiece from x1 to x2 at height y, with
// arrowheads at both ends (current pen).
void DrawDimension(const lk::Form& f, lk::Canvas& c, int x1, int x2, int y);
// A distance measured on the screen (current pen): a bar from x1 to x2 at
// height y with end marks.
void DrawScreenBar(const lk::Form& f, lk::Canvas& c, int x1, int x2, int y);

// ---- increments drawn by the ticks --------------------------------------

// A dot of radius `radius` at x on each row: black, pen width sx(1), in
// not-xor mode (the mode stays not-xor).
void DrawDots(const lk::Form& f, lk::Canvas& c, int x, std::span<const int> rows, int radius);
// Moves a dot column by d pixels: the dots at x are drawn again (which erases
// the previous frame), x advances, the dots are drawn at the new x; the pen
// mode is set back to copy.
void MoveDots(const lk::Form& f, lk::Canvas& c, int& x, int d, std::span<const int> rows, int radius);
// A piece of trace on the screen's base line, from design x to that x plus
// traceLength pixels, in the trace colour, width sx(3), copy mode.
void DrawTrace(const lk::Form& f, lk::Canvas& c, int designX, int traceLength);
// The time base drawn so far, then one pixel longer for the next tick.
void DrawTimeBase(const lk::Form& f, lk::Canvas& c, int& traceLength);
// Probe and couplant painted again over dots that overlap them.
void RepaintProbe(const lk::Form& f, lk::Canvas& c);
// The transmitted signal at the start of the time base.
void DrawTransmittedSignal(const lk::Form& f, lk::Canvas& c);
// The back-wall echo peak at time t, with the base line running on after it.
void DrawEchoPeak(const lk::Form& f, lk::Canvas& c, int t);
// The flaw: a dark ellipse in the middle of the workpiece, pen width sx(1).
void DrawFlaw(const lk::Form& f, lk::Canvas& c);

} // namespace pulseecho

// The step state both windows share (pixels), as the ticks see it; before the
// first activation everything is 0.
struct PulseSteps {
    int DotRadius = 0;
    std::array<int, 9> RowY{}; // the nine dot rows of the sound beam
    int PulseX = 0;            // outgoing pulse
    int EchoX = 0;             // back-wall echo
    int TraceLength = 0;       // time base drawn so far
};

// What tells the two windows apart, besides their flaw.
struct PulseEchoScene {
    const char* caption;
    const char* title;   // the heading written over the scene
    int headingHeight;   // of the title and the screen's label, design units
    int boxWidth;        // of the paint box, design units
};

// A pulse-echo window: "&Impuls" wipes the previous run, sets the start
// values and starts the 50 ms ticks; every activation and closing sets the
// start values too.
class PulseEchoWindow : public lk::LessonWindow {
public:
    lk::MenuItem NeuerImpuls1{this, "NeuerImpuls1", "&Impuls"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerImpuls{this, "TimerImpuls", 50};

protected:
    PulseEchoWindow(const char* className, const PulseEchoScene& scene);

    // The step state to its start values.
    virtual void StartRun() = 0;
    // What the window draws over the static scene.
    virtual void PaintOverScene(lk::Canvas&) {}
    // One tick of the animation.
    virtual void Tick() = 0;

    // The shared start values, scaled to the window.
    PulseSteps StartValues() const;

    // The pieces of a tick both windows run, each with its own check.
    // The pulse on `rows` travels to the back wall.
    void SendStep(PulseSteps& s, std::span<const int> rows);
    // The pulse has just left the probe (three ticks): transmitted signal.
    void TransmitStep(const PulseSteps& s);
    // The echo on `rows` moves back one step (no check, no label).
    void EchoStep(PulseSteps& s, std::span<const int> rows);
    // The back-wall echo has reached the probe: probe repainted and echo peak.
    void ReceiveEcho(const PulseSteps& s);
    // The run is over: "&Impuls" again, ticks stopped.
    void EndRun();

private:
    void FormCreate() override;
    void FormClose();
    void PaintBoxHauptPaint();
    void NeuerImpuls1Click();

    PulseEchoScene scene_;
};

} // namespace ndt
