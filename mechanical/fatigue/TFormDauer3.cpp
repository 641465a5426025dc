// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauer3.h"

namespace mechanical {

namespace {

// The heading stands at x = 70, left of the corrosion heading at x = 280, and R[m] sits at the top
// of the stress axis.
constexpr WoehlerText kStart[] = {{70, 55, "Ausgangszustand"}, {12, 90, "R"}, {25, 95, "m"}};
constexpr WoehlerText kLowCycle[] = {{30, 400, "Kurzzeit-"}, {30, 420, "festigkeitsbereich"}};
constexpr WoehlerGuide kLowCycleGuide[] = {{{150, 100, 150, 400}, 2}};
// The finite-life label sits at y = 370, matching the second guide at x = 450, which stops at y =
// 370.
constexpr WoehlerText kFiniteLife[] = {{220, 370, "Zeitfestigkeitsbereich"}};
constexpr WoehlerGuide kFiniteLifeGuides[] = {{{150, 100, 150, 400}, 2}, {{450, 100, 450, 370}, 2}};
constexpr WoehlerText kEndurance[] = {
    {12, 350, "R"}, {25, 355, "D"}, {520, 355, "Wechselfestigkeitsbereich"}, {520, 377, "(Dauerfestigkeitsbereich)"},
};
constexpr WoehlerGuide kEnduranceGuide[] = {{{50, 350, 550, 350}, 1}};

constexpr WoehlerRow kInitialRows[] = {
    {100, 0, kStart},
    {120, 1}, {140, 2}, {160, 3},
    {370, 4, kLowCycle, kLowCycleGuide},
    {410, 4}, {430, 3}, {450, 2},
    {470, 1, kFiniteLife, kFiniteLifeGuides},
    {740, 0, kEndurance, kEnduranceGuide},
};
// Drawn all in blue; 740 matches the first column of its last row.
constexpr WoehlerCurve kInitial{lk::clBlue, lk::clBlue, kInitialRows, 740};

// Under corrosion the curve never levels off: it is stopped at the bottom of
// the diagram.
constexpr WoehlerText kCorrosionStart[] = {{280, 55, "Korrosion (Schwingungsrisskorrosion)"}, {12, 90, "R"}, {25, 95, "m"}};
// The rows reach 740, but the second column never returns to 0: it ends at 2.
constexpr WoehlerRow kCorrosionRows[] = {
    {100, 0, kCorrosionStart},
    {120, 1}, {140, 2}, {160, 3}, {180, 4},
    {340, 5}, {370, 5},
    {400, 4}, {430, 3},
    {740, 2},
};
constexpr WoehlerText kCorrosionEnd[] = {{340, 420, "Korrosionszeitfestigkeit"}};
// Red throughout and ending at 600, short of the 740 its last row names; its one end text belongs
// to the curve as a whole.
constexpr WoehlerCurve kCorrosion{lk::clRed, lk::clRed, kCorrosionRows, 600, kCorrosionEnd};

} // namespace

// Passing false means drawing the corrosion curve does not remove the initial one.
TFormDauer3::TFormDauer3()
    : WoehlerWindow("TFormDauer3", "Wöhlerkurve: Einfluss des Umgebungsmedium",
                    "Einfuss der Korrosion auf die Dauerfestigkeit", false)
{
    // In this window, Step's KRZ and KFZ slots hold the initial-state and corrosion points.
    AddCurve(KubischraumzentrierteSthle1, TimerKRZ, kInitial, Step.KRZ);
    AddCurve(KubischflchenzentrierteSthle1, TimerKFZ, kCorrosion, Step.KFZ);
    BindNeuZeichnen(NeuZeichnen1);
}

} // namespace mechanical
