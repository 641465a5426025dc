#include "TFormEKD06.h"

#include <span>
#include <string>
#include <vector>

namespace phases {

namespace {

// ------------------------------------------------------------ the diagram

// Temperature axis: 600 °C to 1500 °C every 100 °C (43 pixels), and the top.
constexpr lk::PlacedText kTemperatureLabels[] = {
    {5, 442, " 600°C"}, {5, 399, " 700°C"}, {5, 356, " 800°C"}, {5, 313, " 900°C"}, {5, 270, "1000°C"},
    {5, 227, "1100°C"}, {5, 184, "1200°C"}, {5, 141, "1300°C"}, {5, 98, "1400°C"},  {5, 55, "1500°C"},
    {5, 14, "1600°C"},  {5, 0, "Temperatur"},
};

// Carbon axis in mass-% (100 pixels per %), and below it the same axis as
// cementite content (6.67 % C is 100 % Fe3C).
constexpr lk::PlacedText kCarbonLabels[] = {
    {42, 455, "0,0"},  {92, 455, "0,5"},  {142, 455, "1,0"}, {192, 455, "1,5"}, {242, 455, "2,0"},
    {292, 455, "2,5"}, {342, 455, "3,0"}, {392, 455, "3,5"}, {442, 455, "4,0"}, {492, 455, "4,5"},
    {542, 455, "5,0"}, {592, 455, "5,5"}, {642, 455, "6,0"}, {690, 455, "6,67 % C"},
};
constexpr lk::PlacedText kCementiteLabels[] = {
    {46, 475, "0"},   {113, 475, "10"}, {180, 475, "20"}, {247, 475, "30"},   {314, 475, "40"},
    {381, 475, "50"}, {448, 475, "60"}, {515, 475, "70"}, {583, 475, "80"},   {650, 475, "90"},
    {707, 475, "100 % "},
    {670, 475, "Fe   C"}, {685, 480, "3"}, // Fe3C with the 3 as an index
};

// The lines of the diagram; each is a point list drawn as connected segments.
constexpr lk::Point kPSK[] = {{56, 395}, {717, 395}}; // eutectoid line, 723 °C
constexpr lk::Point kQP[] = {{50, 450}, {56, 395}};
constexpr lk::Point kPG[] = {{56, 395}, {50, 316}};
constexpr lk::Point kECF[] = {{256, 215}, {717, 215}}; // eutectic line, 1147 °C
constexpr lk::Point kSE[] = {{130, 395}, {151, 355}, {172, 320}, {193, 290}, {214, 262}, {235, 236}, {256, 215}};
constexpr lk::Point kSG[] = {{130, 395}, {120, 390}, {110, 384}, {100, 376}, {90, 367},
                             {80, 357},  {70, 346},  {60, 332},  {50, 316}};
constexpr lk::Point kHB[] = {{60, 66}, {100, 66}}; // peritectic line
constexpr lk::Point kBC[] = {{100, 66},  {130, 74},  {150, 79},  {170, 85},  {190, 91},  {210, 97},  {230, 102},
                             {250, 108}, {270, 114}, {290, 121}, {310, 129}, {330, 138}, {350, 148}, {370, 158},
                             {390, 168}, {410, 179}, {430, 189}, {450, 200}, {480, 215}};
constexpr lk::Point kCD[] = {{480, 215}, {500, 205}, {520, 196}, {540, 186}, {560, 178}, {580, 170}, {600, 164},
                             {620, 159}, {640, 154}, {660, 150}, {680, 146}, {700, 143}, {717, 140}};
constexpr lk::Point kJE[] = {{72, 66},   {90, 84},   {108, 101}, {126, 118}, {144, 135}, {162, 150},
                             {180, 164}, {198, 178}, {216, 190}, {236, 202}, {256, 215}};
constexpr lk::Point kAH[] = {{50, 48}, {60, 66}};
constexpr lk::Point kHN[] = {{60, 66}, {50, 111}};
constexpr lk::Point kJN[] = {{72, 66}, {50, 111}};
constexpr lk::Point kAB[] = {{50, 42}, {60, 45}, {70, 48}, {80, 52}, {87, 56}, {102, 66}};
constexpr std::span<const lk::Point> kLines[] = {kPSK, kQP, kPG, kECF, kSE, kSG, kHB,
                                                 kBC,  kCD, kJE, kAH,  kHN, kJN, kAB};

// Dashed guides: down from C, E and S to the axis, and the Curie line M-O.
constexpr lk::Segment kDashed[] = {
    {480, 215, 480, 450},
    {256, 215, 256, 450},
    {130, 395, 130, 450},
    {54, 377, 100, 377},
};

constexpr lk::PlacedText kPointLetters[] = {
    {53, 27, "A"},   {100, 49, "B"},  {488, 217, "C"}, {720, 135, "D"}, {260, 218, "E"},  {720, 218, "F"},
    {54, 305, "G"},  {135, 396, "S"}, {100, 360, "O"}, {40, 63, "H"},   {69, 75, "J"},    {53, 110, "N"},
    {37, 370, "M"},  {60, 396, "P"},  {57, 432, "Q"},  {720, 430, "L"}, {720, 396, "K"},
    {520, 200, "1147°C"}, {520, 380, " 723°C"},
};

constexpr lk::PlacedText kFieldNames[] = {
    {420, 70, "Schmelze"},
    {76, 37, "Schmelze"},
    {200, 130, "Schmelze + Austenit"},
    {120, 240, "Austenit"},
    {320, 280, "Austenit"},
    {16, 339, "Austenit"},
    {28, 101, "Austenit"},
    {180, 350, "Austenit+"},
    {140, 375, "Sekundärzementit"},
    {150, 420, "Sekundärzementit"},
    {160, 400, "Perlit+"},
    {75, 400, "Perlit+"},
    {295, 415, "Perlit+"},
    {120, 413, "Perlit"},
    {483, 275, "Ledeburit"},
    {580, 300, "Ledeburit"},
    {290, 430, "Ledeburit"},
    {540, 420, "Ledeburit"},
    {320, 300, "+Ledeburit"},
    {320, 320, "+Sekundärzementit"},
    {580, 280, "Primärzementit+"},
    {540, 400, "Primärzementit+"},
    {278, 400, "Sekundärzementit+"},
    {600, 170, "Schmelze+"},
    {600, 185, "Primärzementit"},
    {190, 75, "Liquiduslinie"},
    {203, 170, "Soliduslinie"},
    {80, 420, "Ferrit"},
    {18, 415, "Ferrit"},
    {10, 328, "Ferrit+"},
    {1, 70, "DELTA-Ferrit"},
    {130, 37, "+ DELTA-Ferrit"},
    {35, 88, "DELTA-Ferrit+"},
};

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

const CoolingRun kRun = {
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

void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, int fieldRight, int gradientRight)
{
    c.Font = lk::Font{"Times New Roman", 12, false, lk::clBlack};

    // Background: rows 3 pixels apart running from yellow down to red; the
    // box shows them down to #FF5900.
    for (int k = 0; k <= 255; ++k) {
        c.Pen = {lk::rgb(255, 255 - k, 0), 3};
        lk::Line(c, 0, 3 * k, boxWidth, 3 * k);
    }

    // The diagram field: yellow, and from 1400 °C down a gradient to orange.
    c.Pen = {lk::clBlack, 2};
    c.Brush = {lk::clYellow};
    c.Rectangle(50, 20, fieldRight, 452);
    for (int k = 20; k <= 136; ++k) {
        c.Pen = {lk::rgb(255, 255 - (k - 20), 0), 3};
        lk::Line(c, 52, 3 * k + 40, gradientRight, 3 * k + 40);
    }

    // Axis texts.
    c.Brush.Style = lk::bsClear;
    c.Pen = {lk::clBlack, 1};
    lk::Texts(c, kTemperatureLabels);
    lk::Texts(c, kCarbonLabels);
    lk::Texts(c, kCementiteLabels);

    // Phase boundaries.
    for (std::span<const lk::Point> line : kLines)
        c.Polyline(line);

    c.Pen.Style = lk::psDash;
    lk::Lines(c, kDashed);

    lk::Texts(c, kPointLetters);
    lk::Texts(c, kFieldNames);

    c.Pen.Style = lk::psSolid;
}

TFormEKD06::TFormEKD06()
    : CoolingRunWindow("TFormEKD06", "Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%", kRun)
{
}

} // namespace phases
