// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauer2.h"

namespace mechanical {

namespace {

// Only the heading texts name a colour, purple.
constexpr lk::Color clHeading = lk::clPurple;

// The m stands 13 pixels right of the R and 5 pixels lower, so it reads as a subscript; the same
// offset writes R[D] further down.
constexpr WoehlerText kKrzStart[] = {
    {280, 55, "Wöhlerkurve:", clHeading},
    {400, 55, "Kubisch-raumzentrierter Stahl", clHeading},
    {400, 75, "Heterogene Nichteisenmetalllegierugen", clHeading},
    {12, 90, "R"}, {25, 95, "m"}, // tensile strength R[m] at the top of the stress axis
};
constexpr WoehlerText kKrzLowCycle[] = {{30, 400, "Kurzzeitfestigkeits-"}, {30, 420, "bereich"}};
// A single vertical guide at x = 150 from y = 100 to 400, width 2. kKfzRows reuses this array, and
// kKrzFiniteLifeGuides repeats the line beside a second boundary at x = 450.
constexpr WoehlerGuide kLowCycleGuide[] = {{{150, 100, 150, 400}, 2}};
constexpr WoehlerText kKrzFiniteLife[] = {{220, 400, "Zeitfestigkeitsbereich"}};
constexpr WoehlerGuide kKrzFiniteLifeGuides[] = {{{150, 100, 150, 400}, 2}, {{450, 100, 450, 400}, 2}};
// The fatigue limit R[D].
constexpr WoehlerText kKrzEndurance[] = {
    {12, 350, "R"}, {25, 355, "D"}, {500, 395, "Wechselfestigkeitsbereich"}, {500, 420, "(Dauerfestigkeitsbereich)"},
};
// Lies level with the R and D labels at y = 350.
constexpr WoehlerGuide kKrzEnduranceGuide[] = {{{50, 350, 550, 350}, 1}};

// The first column rises to 740, and the second climbs from 0 to 4 and back to 0. Texts and guides
// are attached to individual rows.
constexpr WoehlerRow kKrzRows[] = {
    {100, 0, kKrzStart},
    {120, 1}, {140, 2}, {160, 3},
    {370, 4, kKrzLowCycle, kLowCycleGuide},
    {410, 4}, {430, 3}, {450, 2},
    {470, 1, kKrzFiniteLife, kKrzFiniteLifeGuides},
    {740, 0, kKrzEndurance, kKrzEnduranceGuide},
};
constexpr WoehlerCurve kKrz{lk::clRed, lk::clBlue, kKrzRows, 740};

constexpr WoehlerText kKfzStart[] = {
    {280, 55, "Wöhlerkurve:", clHeading},
    {400, 55, "Austenitischer Stahl", clHeading},
    {400, 75, "Aluminiumlegierugen", clHeading},
    {12, 90, "R"}, {25, 95, "m"}, // tensile strength R[m] at the top of the stress axis
};
constexpr WoehlerText kKfzLowCycle[] = {{30, 400, "Kurzzeit-"}, {30, 420, "festigkeitsbereich"}};

// No true fatigue limit: the curve keeps falling slowly, 1 pixel per 15.
constexpr WoehlerRow kKfzRows[] = {
    {100, 0, kKfzStart},
    {120, 1}, {140, 2}, {160, 3}, {180, 4},
    {340, 5, kKfzLowCycle, kLowCycleGuide},
    {370, 4}, {400, 3}, {430, 2},
    {740, 1, {}, {}, 15},
};
// Unlike the body-centred curve, these texts and guides go to the curve as a whole rather than to
// a row.
constexpr WoehlerText kKfzEndTexts[] = {
    {250, 400, "Zeitfestigkeitsbereich"}, {540, 400, "Wechselfestigkeitsbereich"}, {540, 425, "(Dauerfestigkeitsbereich)"},
    {12, 350, "R"}, {25, 355, "D"},
};
// Two horizontal guides, at y = 360 out to x = 550 and at y = 370 out to x = 650, lie just below
// the R[D] label at 350 instead of one line at 350.
constexpr WoehlerGuide kKfzEndGuides[] = {
    {{150, 100, 150, 400}, 2}, {{550, 100, 550, 400}, 2}, {{50, 360, 550, 360}, 1}, {{50, 370, 650, 370}, 1},
};
constexpr WoehlerCurve kKfz{lk::clRed, lk::clBlue, kKfzRows, 740, kKfzEndTexts, kKfzEndGuides};

} // namespace

// The true flag makes this window clear the diagram before each curve; the residual-stress and
// corrosion windows pass false.
TFormDauer2::TFormDauer2()
    : WoehlerWindow("TFormDauer2", "Wöhlerkurve: Einfluss des Kristallgitters ",
                    "Einfuss des Kristallgitters auf die Dauerfestigkeit", true)
{
    // Each call ties a menu item, its own timer, the curve data and that curve's point in Step
    // together.
    AddCurve(KubischraumzentrierteSthle1, TimerKRZ, kKrz, Step.KRZ);
    AddCurve(KubischflchenzentrierteSthle1, TimerKFZ, kKfz, Step.KFZ);
    // Binds the redraw item after both curves are registered.
    BindNeuZeichnen(NeuZeichnen1);
}

} // namespace mechanical
