// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEKD06.h"

#include <span>
#include <string>
#include <vector>

namespace phases {

namespace {

// ------------------------------------------------------------ the cooling run

// Picture slots on the paint box, each 100 x 100: the upper one keeps the
// beginning of solidification, the middle one shows the solidification, the
// lower one the ferrite forming and the bottom one the final structure.
constexpr lk::Point kUpperSlot{260, 5};
constexpr lk::Point kMiddleSlot{260, 125};
constexpr lk::Point kLowerSlot{260, 250};
constexpr lk::Point kBottomSlot{260, 380};

// The picture sequences: austenite from the melt, ferrite from the austenite.
constexpr int kMelt = 0, kFerrite = 1;

// The explanation beside the diagram, four paragraphs.
const std::vector<std::string> kExplanation = {
    "Bei Erreichen der Liquiduslinie im Punkt 1 (1490 °C)",
    "beginnt die Erstarrung: Aus der Schmelze scheiden",
    "sich Gamma-Mischkristalle (Austenit) aus. Während",
    "der Abkühlung folgt der Kohlenstoffgehalt der",
    "Mischkristalle der Soliduslinie, der Kohlenstoffgehalt",
    "der Restschmelze der Liquiduslinie. Bei 1410 °C (2)",
    "ist die Erstarrung beendet.",
    "",
    "Das Gefüge besteht nun aus homogenen",
    "Gamma-Mischkristallen (Austenit), die im",
    "Einphasenfeld (2-3) beständig sind.",
    "",
    "Bei 760 °C (3) beginnt die Ausscheidung von Ferrit",
    "(Alpha-Mischkristalle), bevorzugt an den Korngrenzen.",
    "Sie ist im Punkt 4 abgeschlossen. Dabei steigt der",
    "Kohlenstoffgehalt des Austenits von 3 nach 4 auf 0,8 %.",
    "",
    "Bei 723 °C zerfällt der restliche Austenit schließlich",
    "zum eutektoiden Perlit. Das Gefüge besteht dann aus",
    "75 % Perlit und 25 % Ferrit (Alpha-Mischkristalle).",
};

using namespace run;

// What happens when the cooling line reaches y. Between points 1 and 2 the
// austenite's composition runs down the solidus (s), the melt's down the
// liquidus (t); between points 3 and 4 the ferrite's stays at the iron side
// while the austenite's runs down G-S.
constexpr RunEvent kEvents[] = {
    // Point 1: the liquidus is reached, the first crystals form; the first
    // tie line stays.
    Fill(70, 260, 125, 360, 225, lk::clRed),
    Next(70, kMelt, kMiddleSlot),
    Next(70, kMelt, kMiddleSlot),
    Text(70, 115, 55, "1"),
    Line(70, 77, 70, 113, 70),
    From(70, 70, 77, 113),
    Next(72, kMelt, kMiddleSlot),
    Trace(72, 72, 79, 120, 117),
    Next(74, kMelt, kMiddleSlot),
    Trace(74, 81, 127),
    // The picture of early solidification stays in the upper slot.
    Fill(76, 260, 5, 360, 105, lk::clRed),
    Current(76, kMelt, kUpperSlot),
    Next(76, kMelt, kMiddleSlot),
    Caption(76, 240, 105, 397, 122),
    Text(76, 240, 102, "1-2 Schmelze +Austenit"),
    Next(76, kMelt, kMiddleSlot),
    Trace(76, 83, 134),
    Next(78, kMelt, kMiddleSlot),  Trace(78, 85, 143),
    Next(80, kMelt, kMiddleSlot),  Trace(80, 87, 150),
    Next(82, kMelt, kMiddleSlot),  Trace(82, 89, 157),
    Next(84, kMelt, kMiddleSlot),  Trace(84, 91, 164),
    Next(86, kMelt, kMiddleSlot),  Trace(86, 93, 171),
    Next(88, kMelt, kMiddleSlot),  Trace(88, 96, 178),
    Next(90, kMelt, kMiddleSlot),  Trace(90, 98, 185),
    Next(92, kMelt, kMiddleSlot),  Trace(92, 100, 191),
    Next(94, kMelt, kMiddleSlot),  Trace(94, 94, 103, 198, 197),
    Next(96, kMelt, kMiddleSlot),  Trace(96, 104, 205),
    Next(98, kMelt, kMiddleSlot),  Trace(98, 106, 212),
    Next(100, kMelt, kMiddleSlot), Trace(100, 108, 219),
    Next(102, kMelt, kMiddleSlot), Trace(102, 110, 226),
    Text(102, 115, 88, "2"),
    // Point 2: solidification ends; homogeneous austenite. The last tie line
    // stays.
    Picture(104, kMelt, 18, kMiddleSlot),
    Caption(104, 255, 230, 360, 248),
    Text(104, 260, 227, "2-3 Austenit"),
    TraceEnd(104, 104, 112, 238),
    Line(104, 112, 104, 238, 104),
    // Just above point 3: the austenite picture for the ferrite interval.
    Fill(382, 260, 250, 360, 350, lk::clBlack),
    Next(382, kFerrite, kLowerSlot),
    Caption(382, 255, 355, 390, 373),
    Text(382, 113, 395, "4"),
    Text(382, 260, 352, "3-4 Ferrit+Austenit"),
    // Point 3: G-S is reached, ferrite begins to form.
    Next(384, kFerrite, kLowerSlot),
    Text(384, 115, 370, "3"),
    Line(384, 55, 384, 110, 384),
    From(384, 384, 55, 110),
    Next(386, kFerrite, kLowerSlot), Trace(386, 55, 113),
    Next(388, kFerrite, kLowerSlot), Trace(388, 55, 116),
    Next(390, kFerrite, kLowerSlot), Trace(390, 55, 119),
    Next(392, kFerrite, kLowerSlot), Trace(392, 55, 122),
    // The last tie line, just above point 4, stays; it starts at the iron
    // side, one pixel left of where the ferrite's path ends.
    Next(394, kFerrite, kLowerSlot),
    TraceEnd(394, 394, 56, 126),
    Line(394, 55, 394, 126, 394),
    // Point 4 passed: the rest of the austenite has become pearlite. The
    // cooling line is drawn down to the bottom at once.
    Next(396, kFerrite, kBottomSlot),
    Caption(396, 255, 483, 360, 500),
    Text(396, 260, 480, "Ferrit+Perlit"),
    PenWidth(396, 3),
    Line(396, TFormEKD06::LegierungX, 396, TFormEKD06::LegierungX, 448),
    Jump(396, 448),
};

const IronCarbonRun kRun = {
    .AlloyX = TFormEKD06::LegierungX,
    .StartY = 20,
    .Brush = lk::clWhite,
    .FieldRight = 717,
    .GradientRight = 716,
    .BoxColour = std::nullopt,
    .Memo = {390, 350, 1, lk::ssNone, kExplanation},
    .Pictures = {{"TFormEKD06.ImageListSCHA", 19}, {"TFormEKD06.ImageListAFerPer", 8, lk::clWhite}},
    .Events = kEvents,
};

} // namespace

TFormEKD06::TFormEKD06()
    : CoolingRunWindow("TFormEKD06", "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%", kRun)
{
}

} // namespace phases
