// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation scale of a program (Ctrl+Plus, Ctrl+Minus, Ctrl+0 and
// `--zoom PERCENT|fit`). Lessons never see it: they lay out, draw and read the
// mouse in their own units as at 100 %; the component layer and the canvas
// multiply every coordinate, size, pen width and font height by the factor on
// the way to the screen and divide mouse positions back. At 100 % every path
// is the unscaled one, so the pictures stay exactly what they were.
#pragma once

#include "types.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace lk {

class Application;

namespace zoom {

inline constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};

// The step after / before p (p itself at the ends; a p between steps goes to
// the neighbouring step in that direction).
int Next(int percent);
int Previous(int percent);
bool IsStep(int percent);

// Lesson units to pixels of the zoomed picture: v * percent / 100, halves
// rounded up, so the edge shared by two neighbouring figures lands on one
// pixel boundary. Unscaled is its inverse for points: the lesson pixel whose
// zoomed square holds the zoomed pixel v.
int Scaled(int v, int percent);
int Unscaled(int v, int percent);
Rect Scaled(const Rect& r, int percent);

// The program's zoom now (100 until changed).
int Percent();
bool Active(); // Percent() != 100
int Scaled(int v);
int Unscaled(int v);
Rect Scaled(const Rect& r);
// A length (pen width, font height): scaled, at least 1 when it was.
int ScaledLength(int v);

// `--zoom PERCENT|fit`, looked for among the program's arguments.
struct Request {
    bool fit = false;
    int percent = 100;
};
struct Parsed {
    std::optional<Request> request; // none: no --zoom given
    std::string error;              // not empty: a bad --zoom
};
Parsed ParseArguments(std::span<const std::string> args);

// The largest step at which windows of these unzoomed sizes all fit an area
// of availW x availH (100 if none larger does). `fit` asks it for the lesson
// windows, leaving out those that fill the screen whatever the zoom.
struct Size {
    int w = 0;
    int h = 0;
};
int FitPercent(int availW, int availH, std::span<const Size> windows);

// Sets the zoom of the running program: fonts of the menus and controls,
// every window's size and its controls, and a repaint of the windows shown.
void SetPercent(int percent);

// Reads `--zoom` from the program's arguments (a bad value: the error on
// stderr and exit status 2) and sets that zoom, else the one remembered for
// the program; called before the windows are created. `fit` is settled by
// FitWindows once they exist and have their sizes.
void Start(int argc, char** argv);
void FitWindows(Application& app);

// A key press of the zoom: next, previous or 100 %, shown on the status bar of
// the window that takes input and remembered for the program.
enum class Key { In, Out, Reset };
void Press(Key k);

} // namespace zoom
} // namespace lk
