// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEKD12.h"

#include <string>
#include <vector>

namespace phases {

namespace {

// Picture slots on the paint box, each 100 x 100: solidification, a copy of
// its picture once the caption appears, cementite precipitating and the final
// structure.
constexpr lk::Point kMeltSlot{60, 150};
constexpr lk::Point kCopySlot{290, 0};
constexpr lk::Point kCementiteSlot{180, 200};
constexpr lk::Point kFinalSlot{260, 360};

constexpr lk::Color clBoxBrown = lk::hex(0x864300);

// The picture sequences: austenite from the melt, cementite from the austenite.
constexpr int kMelt = 0, kCementite = 1;

const std::vector<std::string> kExplanation = {
    "Nach Überschreiten der Liquiduslinie beginnt im Punkt 1",
    "(1440 °C) die Erstarrung: Aus der Schmelze scheiden sich",
    "Gamma-Mischkristalle (Austenit) aus. Der Kohlenstoffgehalt",
    "der Mischkristalle folgt der Soliduslinie, der der",
    "Restschmelze der Liquiduslinie, bis die Erstarrung",
    "bei 1280 °C (2) beendet ist.",
    "Das Gefüge besteht nun aus homogenem Austenit, der im",
    "Einphasenfeld (2-3) beständig ist.",
    "Bei 900 °C (3) wird die Löslichkeitsgrenze für Kohlenstoff",
    "überschritten: Eisenkarbid (Zementit) scheidet sich aus,",
    "bevorzugt an den Korngrenzen (4). Dabei sinkt der",
    "Kohlenstoffgehalt des Austenits von 3 nach 4 auf 0,8 %.",
    "Bei 723 °C zerfällt der Austenit schließlich zum",
    "eutektoiden Perlit.",
    "Das Gefüge besteht dann aus",
    "93 % Perlit und",
    "7 % Zementit (Eisenkarbid)",
    "an den Korngrenzen.",
};

using namespace run;

// What happens when the cooling line reaches y. Between points 1 and 2 the
// austenite's composition (s) runs down the solidus, the melt's (t) down the
// liquidus; between points 3 and 4 the austenite's runs leftwards down S-E
// while the tie line reaches the cementite at 6.67 % C (x = 717).
constexpr RunEvent kEvents[] = {
    // Point 1: the liquidus is reached.
    Fill(86, 60, 150, 160, 250, lk::clRed),
    Next(86, kMelt, kMeltSlot),
    Text(86, 175, 72, "1"),
    Line(86, 92, 86, 170, 86),
    From(86, 86, 94, 171),
    Next(88, kMelt, kMeltSlot),
    Tie(88, 88, 96, 178),
    Next(90, kMelt, kMeltSlot),   Trace(90, 98, 186),
    Next(92, kMelt, kMeltSlot),   Trace(92, 101, 193),
    Next(94, kMelt, kMeltSlot),   Trace(94, 102, 199),
    Next(96, kMelt, kMeltSlot),   Trace(96, 105, 206),
    // The picture shown when the caption appears is kept in a second slot.
    Current(98, kMelt, kMeltSlot),
    Fill(98, 290, 0, 390, 100, lk::clRed),
    Next(98, kMelt, kCopySlot),
    Caption(98, 310, 103, 400, 137),
    Text(98, 310, 100, "1-2 Schmelze"),
    Text(98, 330, 115, "+Austenit"),
    Trace(98, 107, 214),
    Next(100, kMelt, kMeltSlot),  Trace(100, 109, 220),
    Next(102, kMelt, kMeltSlot),  Trace(102, 111, 227),
    Next(104, kMelt, kMeltSlot),  Trace(104, 113, 234),
                                  Trace(106, 115, 241),
    Next(108, kMelt, kMeltSlot),  Trace(108, 117, 248),
                                  Trace(110, 119, 255),
    Next(112, kMelt, kMeltSlot),  Trace(112, 121, 263),
                                  Trace(114, 123, 268),
    Next(116, kMelt, kMeltSlot),  Trace(116, 125, 275),
                                  Trace(118, 128, 281),
    Next(120, kMelt, kMeltSlot),  Trace(120, 130, 287),
                                  Trace(122, 132, 292),
                                  Trace(124, 134, 298),
    Next(126, kMelt, kMeltSlot),  Trace(126, 137, 302),
                                  Trace(128, 139, 307),
                                  Trace(130, 141, 311),
    Next(132, kMelt, kMeltSlot),  Trace(132, 143, 315),
                                  Trace(134, 145, 320),
                                  Trace(136, 147, 324),
                                  Trace(138, 150, 328),
    Next(140, kMelt, kMeltSlot),  Trace(140, 153, 332),
                                  Trace(142, 155, 336),
                                  Trace(144, 157, 340),
                                  Trace(146, 160, 343),
    Next(148, kMelt, kMeltSlot),  Trace(148, 162, 347),
                                  Trace(150, 164, 351),
                                  Trace(152, 166, 355),
    Next(154, kMelt, kMeltSlot),  Trace(154, 168, 360),
    Text(154, 175, 165, "2"),
    // Point 2: solidification ends; homogeneous austenite. The last tie line
    // stays.
    Next(156, kMelt, kMeltSlot),
    Caption(156, 60, 260, 160, 278, 3),
    Text(156, 70, 257, "2-3 Austenit "),
    TraceEnd(156, 156, 170, 365),
    Line(156, 170, 156, 365, 156),
    // Point 3: S-E is reached, cementite begins to precipitate; the tie line
    // from the austenite to the cementite stays.
    Text(324, 157, 320, "3"),
    Fill(324, 180, 200, 280, 300, clBoxBrown),
    Next(324, kCementite, kCementiteSlot),
    Line(324, 170, 324, 717, 324),
    Caption(324, 180, 303, 280, 337),
    Text(324, 190, 300, "3-4 Austenit "),
    Text(324, 205, 315, "+Zementit "),
    From(324, 324, 170, 717),
                                          Trace(326, 169, 717),
    Next(328, kCementite, kCementiteSlot), Trace(328, 168, 717),
                                          Trace(330, 167, 717),
                                          Trace(332, 166, 717),
    Next(334, kCementite, kCementiteSlot), Trace(334, 165, 717),
                                          Trace(336, 164, 717),
                                          Trace(338, 162, 717),
                                          Trace(340, 161, 717),
                                          Trace(342, 160, 717),
    // This path starts one pixel right of where the last one ended.
    From(344, 342, 161, 717),
    Next(344, kCementite, kCementiteSlot), Trace(344, 158, 717),
                                          Trace(346, 157, 717),
                                          Trace(348, 156, 717),
                                          Trace(350, 155, 717),
                                          Trace(352, 154, 717),
    Next(354, kCementite, kCementiteSlot), Trace(354, 153, 717),
                                          Trace(356, 152, 717),
                                          Trace(358, 151, 717),
                                          Trace(360, 149, 717),
                                          Trace(362, 148, 717),
    Next(364, kCementite, kCementiteSlot), Trace(364, 147, 717),
                                          Trace(366, 146, 717),
                                          Trace(368, 145, 717),
                                          Trace(370, 144, 717),
                                          Trace(372, 143, 717),
    Next(374, kCementite, kCementiteSlot), Trace(374, 142, 717),
                                          Trace(376, 141, 717),
                                          Trace(378, 140, 717),
                                          Trace(380, 139, 717),
                                          Trace(382, 138, 717),
    Next(384, kCementite, kCementiteSlot), Trace(384, 137, 717),
                                          Trace(386, 136, 717),
                                          Trace(388, 135, 717),
                                          Trace(390, 134, 717),
    Next(392, kCementite, kCementiteSlot), Trace(392, 133, 717),
    Text(394, 155, 377, "4"),
    Trace(394, 132, 717),
    // Point 4: the austenite has reached 0.8 % C and becomes pearlite; the
    // eutectoid line stays and the cooling line is drawn to the bottom.
    TraceEnd(396, 395, 130, 717),
    Line(396, 130, 395, 717, 395),
    Fill(396, 260, 360, 360, 460, lk::clBlack),
    Next(396, kCementite, kFinalSlot),
    Line(396, TFormEKD12::LegierungX, 396, TFormEKD12::LegierungX, kRunEndY),
    Jump(396, kRunEndY),
    Caption(396, 260, 465, 370, 490),
    Text(396, 260, 465, "  Perlit "),
    Text(396, 303, 465, "+Zementit "),
};

const IronCarbonRun kRun = {
    .AlloyX = TFormEKD12::LegierungX,
    .StartY = 20,
    .Brush = lk::clWhite,
    .FieldRight = 720,
    .GradientRight = 718,
    .BoxColour = clBoxBrown,
    .Memo = {370, 300, 3, lk::ssNone, kExplanation},
    .Pictures = {{"TFormEKD12.ImageListSchA", 20}, {"TFormEKD12.ImageListAZemPer", 10}},
    .Events = kEvents,
};

} // namespace

TFormEKD12::TFormEKD12()
    : CoolingRunWindow("TFormEKD12", "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 1.2 Gew.%", kRun)
{
}

} // namespace phases
