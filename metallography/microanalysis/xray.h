// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lessons on characteristic X-rays share: the shell model of an
// atom laid out in proportion to the window (its centre at the window's
// centre, radii as fractions of its width, offsets in plain pixels), and the
// self-erasing electron discs the animations move over it.
#pragma once

#include "../common.h"

#include <span>

namespace metallography {

// Colour of the electron cloud's ring d (radius 4d): from yellow at d = 14 to
// red; on the largest screens the green part would go below zero and is held
// at 0, so the outer rings stay red.
lk::Color CloudColour(int d);

// The static atom of one lesson.
struct Atom {
    lk::Point Centre;
    std::span<const int> Shells;     // shell radii, drawn dotted
    std::span<const lk::Point> Electrons;
    int ElectronRadius;
    lk::Point NucleusLabel;          // where "Atomkern" stands
};

// Nucleus, cloud (rings of radius 4d for d = 14 up to width / 4), dotted
// shells, electrons and the nucleus' label, on the window's own canvas.
void DrawAtom(lk::Form& f, const Atom& atom);

// Moves a disc of radius r drawn self-erasing in black from `at` by (dx, dy).
void MoveDisc(lk::Canvas& c, lk::Point& at, int dx, int dy, int r);

// A filled blue arrowhead drawn over everything (copy mode).
void BlueHead(lk::Canvas& c, std::initializer_list<lk::Point> corners);

} // namespace metallography
