// SPDX-License-Identifier: GPL-3.0-or-later
// The iron-carbon diagram of the lessons: iron with 0 to 6.67 % C (100 % Fe3C,
// cementite), carbon content c at x = 50 + 100 c, 100 °C every 43 pixels,
// over a yellow-to-red background.
//
// The metastable system (iron-cementite) is the one technical alloys follow:
// eutectoid P-S-K at 723 °C (y = 395), eutectic E-C-F at 1147 °C (y = 215).
// In the stable system (iron-graphite) the carbon leaves as graphite; its
// lines lie slightly higher and further left: P'-S'-K' at 738 °C (y = 390),
// E'-C'-F' at 1153 °C (y = 210).
//
// Every window draws the diagram through one routine; what it draws is data:
// field colours and size, which lines in which pen, which texts in which
// colour. The cooling lessons show the metastable system in black on a field
// that ends at 600 °C; the overview of both systems shows them down to 500 °C
// in blue and red, together or each alone.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

enum class IronCarbon {
    Cooling,    // metastable, black, 600 to 1600 °C: the cooling lessons
    Combined,   // both systems: metastable in blue, where the stable differs in red
    Metastable, // iron-cementite alone, blue on pale blue
    Stable,     // iron-graphite alone, dark red on pale red
    SteelCorner // the metastable drawing with "100 % Zementit" moved left
};

// Draws the chosen diagram on a paint box `boxWidth` pixels wide, from its
// background up. Leaves the canvas with a clear brush and a solid pen.
void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, IronCarbon variant);

// The cooling lessons' diagram; the field's right edge and the right end of
// its inner gradient may differ between them. Leaves the canvas with a clear
// brush and a solid black pen of width 1.
void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, int fieldRight = 717, int gradientRight = 716);

} // namespace phases
