// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauer4.h"

namespace mechanical {

namespace {

// Shared by all three curves: R[m] only, with no heading.
constexpr WoehlerText kStart[] = {{12, 90, "R"}, {25, 95, "m"}};

constexpr WoehlerText kFreeLimit[] = {{12, 340, "R"}, {25, 345, "D"}, {520, 355, "Eigenspannungsfrei"}};
// The stress-free limit line lies at y = 350. The tensile one lies lower, at 400, and the
// compressive one higher, at 293, since a larger y means a lower stress here.
constexpr WoehlerGuide kFreeGuide[] = {{{60, 350, 370, 350}, 1}};
// No range texts: only the limit label and its guide, on the final row.
constexpr WoehlerRow kFreeRows[] = {
    {100, 0, kStart},
    {120, 1}, {140, 2}, {160, 3}, {410, 4}, {430, 3}, {450, 2}, {470, 1},
    {740, 0, kFreeLimit, kFreeGuide},
};
constexpr WoehlerCurve kFree{lk::clBlue, lk::clBlue, kFreeRows, 740};

// Tensile residual stresses add to the load: a lower fatigue limit.
constexpr WoehlerText kTensileLimit[] = {{12, 390, "R"}, {25, 395, "D"}};
constexpr WoehlerGuide kTensileGuide[] = {{{60, 400, 470, 400}, 1}};
// More rows than the stress-free curve, with the second column holding 5 for two rows before
// easing to 0 at 740.
constexpr WoehlerRow kTensileRows[] = {
    {100, 0, kStart},
    {120, 1}, {140, 2}, {160, 3}, {180, 4}, {340, 5}, {370, 5}, {400, 4}, {430, 3}, {480, 2}, {520, 1},
    {740, 0, kTensileLimit, kTensileGuide},
};
constexpr WoehlerText kTensileEnd[] = {{520, 410, "Zugeigenspannungen"}};
constexpr WoehlerCurve kTensile{lk::clRed, lk::clRed, kTensileRows, 740, kTensileEnd};

// Compressive residual stresses relieve the surface: a higher fatigue limit.
constexpr WoehlerText kCompressiveLimit[] = {{12, 280, "R"}, {25, 285, "D"}};
constexpr WoehlerGuide kCompressiveGuide[] = {{{60, 293, 320, 293}, 1}};
// Only six rows before the 740 row with its limit, and the second column peaks at 3.
constexpr WoehlerRow kCompressiveRows[] = {
    {100, 0, kStart},
    {120, 1}, {140, 2}, {380, 3}, {440, 2}, {500, 1},
    {740, 0, kCompressiveLimit, kCompressiveGuide},
};
constexpr WoehlerText kCompressiveEnd[] = {{520, 300, "Druckeigenspannungen"}};
constexpr WoehlerCurve kCompressive{lk::clGreen, lk::clGreen, kCompressiveRows, 740, kCompressiveEnd};

} // namespace

// Passing false lets the three curves overlay rather than clear one another.
TFormDauer4::TFormDauer4()
    : WoehlerWindow("TFormDauer4", "Wöhlerkurve: Einfluss von Eigenspannungen",
                    "Einfluss von Eigenspannungen auf die Dauerfestigkeit", false)
{
    // Each curve gets its own menu item, timer and Step slot, so the three traces keep separate
    // positions.
    AddCurve(Frei, TimerFrei, kFree, Step.Frei);
    AddCurve(Zug, TimerZug, kTensile, Step.Zug);
    AddCurve(Druck, TimerDruck, kCompressive, Step.Druck);
    BindNeuZeichnen(NeuZeichnen1);
}

} // namespace mechanical
