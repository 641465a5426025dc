// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEKD30.h"

#include <string>
#include <vector>

namespace phases {

namespace {

// Picture slots on the paint box, each 100 x 100, one below the other:
// solidification, the ledeburite of point 2, cementite precipitating and the
// final structure.
constexpr lk::Point kMeltSlot{10, 3};
constexpr lk::Point kLedeburiteSlot{10, 123};
constexpr lk::Point kCementiteSlot{10, 240};
constexpr lk::Point kFinalSlot{10, 365};

constexpr lk::Color clBoxBrown = lk::hex(0x864300);
constexpr lk::Color clDarkRed = lk::hex(0x8F0000);

// The picture sequences: austenite from the melt, cementite from the austenite.
constexpr int kMelt = 0, kCementite = 1;

const std::vector<std::string> kExplanation = {
    "Nach Überschreiten der Liquiduslinie bei 1300 °C (1)",
    "kristallisieren Gamma-Mischkristalle aus der Schmelze.",
    "Ihr Kohlenstoffgehalt folgt der Soliduslinie (J - E), der",
    "der Restschmelze der Liquiduslinie (B - C).",
    "",
    "Bei 1147 °C (2) zerfällt die Restschmelze eutektisch zu",
    "Ledeburit (Austenit und Zementit): die Erstarrung ist",
    "abgeschlossen.",
    "",
    "Zwischen 1147 °C und 723 °C (2-3) scheidet sich entlang",
    "der Linie E - S Sekundärzementit aus den Gamma-Misch-",
    "kristallen (Austenit) und aus dem Austenit des Ledeburits",
    "aus.",
    "",
    "Bei 723 °C (3) zerfallen die Gamma-Mischkristalle",
    "eutektoid zu Perlit. Das Gefüge besteht dann aus Perlit,",
    "Sekundärzementit und umgewandeltem Ledeburit",
    "(Perlit und Zementit).",
};

using namespace run;

// What happens when the cooling line reaches y; it passes odd rows, and the
// compositions are traced every fourth row. Between points 1 and 2 the
// austenite's composition (s) runs down the solidus J-E, the melt's (t) down
// the liquidus B-C; between points 2 and 3 the austenite's runs leftwards
// down E-S while the tie line reaches the cementite at 6.67 % C (x = 717).
constexpr RunEvent kEvents[] = {
    // Point 1: the liquidus is reached.
    Fill(149, 10, 3, 110, 103, lk::clRed),
    Next(149, kMelt, kMeltSlot),
    Text(149, 355, 130, "1"),
    Line(149, 163, 149, 350, 149),
    From(149, 149, 163, 350),
    Next(153, kMelt, kMeltSlot),
    Caption(153, 10, 106, 180, 123),
    Text(153, 10, 104, "1-2 Schmelze + Austenit"),
    Trace(153, 167, 359),
    Next(157, kMelt, kMeltSlot), Trace(157, 172, 366),
    Next(161, kMelt, kMeltSlot), Trace(161, 177, 374),
    Next(165, kMelt, kMeltSlot), Trace(165, 183, 383),
    Next(169, kMelt, kMeltSlot), Trace(169, 188, 390),
    Next(173, kMelt, kMeltSlot), Trace(173, 193, 397),
    Next(177, kMelt, kMeltSlot), Trace(177, 198, 404),
    Next(181, kMelt, kMeltSlot), Trace(181, 204, 411),
                                 Trace(185, 209, 418),
    Next(189, kMelt, kMeltSlot), Trace(189, 215, 428),
    Next(193, kMelt, kMeltSlot), Trace(193, 222, 436),
    Next(197, kMelt, kMeltSlot), Trace(197, 228, 444),
                                 Trace(201, 235, 451),
    Next(205, kMelt, kMeltSlot), Trace(205, 242, 459),
    Next(209, kMelt, kMeltSlot), Trace(209, 247, 466),
    Next(213, kMelt, kMeltSlot), Trace(213, 254, 475),
    Text(213, 355, 200, "2"),
    // Point 2, the eutectic: the rest of the melt becomes ledeburite. The
    // eutectic line from E to C and the tie line to the cementite stay.
    Fill(217, 10, 123, 110, 223, clDarkRed),
    Next(217, kMelt, kLedeburiteSlot),
    Caption(217, 10, 220, 160, 237),
    Text(217, 13, 218, "2 Ledeburit+Austenit"),
    TraceEnd(217, 215, 256, 480),
    Line(217, 256, 215, 480, 215),
    Line(217, 256, 217, 717, 217),
    // Secondary cementite precipitates from the austenite.
    From(221, 217, 256, 717),
    Trace(221, 250, 717),
    Fill(225, 10, 240, 110, 340, clDarkRed),
    Next(225, kCementite, kCementiteSlot),
    Caption(225, 10, 343, 210, 360),
    Text(225, 13, 341, "2-3  Zementit Ausscheidung"),
    Trace(225, 246, 717),
                                          Trace(229, 242, 717),
                                          Trace(233, 238, 717),
                                          Trace(237, 235, 717),
                                          Trace(241, 231, 717),
    Next(245, kCementite, kCementiteSlot), Trace(245, 228, 717),
                                          Trace(249, 224, 717),
                                          Trace(253, 221, 717),
                                          Trace(257, 218, 717),
                                          Trace(261, 215, 717),
    Next(265, kCementite, kCementiteSlot), Trace(265, 212, 717),
                                          Trace(269, 209, 717),
                                          Trace(273, 206, 717),
                                          Trace(277, 203, 717),
                                          Trace(281, 200, 717),
    Next(285, kCementite, kCementiteSlot), Trace(285, 197, 717),
                                          Trace(289, 194, 717),
                                          Trace(293, 191, 717),
                                          Trace(297, 188, 717),
                                          Trace(301, 185, 717),
    Next(305, kCementite, kCementiteSlot), Trace(305, 182, 717),
                                          Trace(309, 180, 717),
                                          Trace(313, 177, 717),
                                          Trace(317, 174, 717),
                                          Trace(321, 171, 717),
    Next(325, kCementite, kCementiteSlot), Trace(325, 168, 717),
                                          Trace(329, 166, 717),
                                          Trace(333, 163, 717),
                                          Trace(337, 161, 717),
                                          Trace(341, 159, 717),
    Next(345, kCementite, kCementiteSlot), Trace(345, 157, 717),
                                          Trace(349, 155, 717),
                                          Trace(353, 152, 717),
                                          Trace(357, 150, 717),
                                          Trace(361, 147, 717),
    Next(365, kCementite, kCementiteSlot), Trace(365, 145, 717),
                                          Trace(369, 143, 717),
                                          Trace(373, 141, 717),
                                          Trace(377, 139, 717),
                                          Trace(381, 137, 717),
    Next(385, kCementite, kCementiteSlot), Trace(385, 135, 717),
                                          Trace(389, 133, 717),
                                          Trace(393, 131, 717),
    Text(393, 355, 380, "3"),
    // Point 3: the austenite becomes pearlite; the eutectoid line stays. The
    // frame's fill is covered by the picture, which skips one of the list.
    Fill(397, 10, 365, 110, 465, lk::clYellow),
    Skip(397, kCementite),
    Next(397, kCementite, kFinalSlot),
    Caption(397, 10, 469, 130, 486),
    Text(397, 10, 466, " Ledeburit+ "),
    Text(397, 82, 466, " Perlit   "),
    TraceEnd(397, 395, 130, 717),
    Line(397, 130, 395, 717, 395),
    // The cooling line is drawn to the bottom; nothing is left to do.
    Line(401, TFormEKD30::LegierungX, 397, TFormEKD30::LegierungX, 451),
    Stop(401),
};

const IronCarbonRun kRun = {
    .AlloyX = TFormEKD30::LegierungX,
    .StartY = 21,
    .Brush = lk::clYellow,
    .FieldRight = 717,
    .GradientRight = 716,
    .BoxColour = clBoxBrown,
    .Memo = {410, -420, 1, lk::ssVertical, kExplanation},
    .Pictures = {{"TFormEKD30.ImageListSchAuLede", 16}, {"TFormEKD30.ImageListLedePer", 11}},
    .Events = kEvents,
};

} // namespace

TFormEKD30::TFormEKD30()
    : CoolingRunWindow("TFormEKD30", "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 3.0 Gew.%", kRun)
{
}

} // namespace phases
