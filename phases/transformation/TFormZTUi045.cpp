// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTUi045.h"

namespace phases {

namespace {

using namespace ztucon;
using namespace ztuiso;

// ---------------------------------------------------------------- diagram

// ZTU diagram, (time decade, °C): start and end of the ferrite, pearlite and
// bainite transformations, the martensite start.
constexpr DiagramPoint kLine1[] = {{0, 350},    {1.6, 350}, {1.36, 400}, {1.05, 500}, {1.0, 550},
                                   {1.12, 600}, {1.4, 646}, {1.6, 666},  {1.8, 684},  {2.0, 696},
                                   {3, 736},    {4, 752},   {5, 766}};
// Starts at (1.33, 500), the point where kLine4 below joins it. It climbs from its earliest
// stretch near decade 1.25 (530 to 550 °C) to 726 °C at decade 5.
constexpr DiagramPoint kLine2[] = {{1.33, 500}, {1.25, 530}, {1.25, 550}, {1.32, 570}, {1.47, 600},
                                   {1.6, 620},  {2.0, 650},  {3, 692},    {4, 712},    {5, 726}};
// Listed from the right down to its earliest point near decade 1.77 at 550 °C. It ends at (2.05,
// 472), where kLine4 and kLine6 end too.
constexpr DiagramPoint kLine3[] = {{5, 692},    {4, 670},    {3, 648},    {2, 600},    {1.85, 580},
                                   {1.82, 570}, {1.79, 560}, {1.77, 550}, {1.85, 520}, {2.05, 472}};
constexpr DiagramPoint kLine4[] = {{1.16, 476}, {1.33, 500}, {1.53, 484}, {1.8, 476}, {2.05, 472}};
// Climbs from 210 °C at decade 5 to (1.6, 350), the corner where kLine1 leaves its flat stretch at
// 350 °C.
constexpr DiagramPoint kLine5[] = {{5, 210}, {4, 228}, {3, 260}, {2, 310}, {1.8, 324}, {1.7, 332}, {1.6, 350}};
constexpr DiagramPoint kLine6[] = {{5, 288},    {4, 302},    {3.5, 316},  {3, 336},
                                   {2.65, 360}, {2.3, 400},  {2.16, 420}, {2.1, 454}, {2.05, 472}};
// This window has no late lines, so all six belong to the diagram itself.
constexpr DiagramLine kZtuLines[] = {kLine1, kLine2, kLine3, kLine4, kLine5, kLine6};

constexpr lk::PlacedText kRegionLabels[] = {
    {518, 124, "Austenit"}, {568, 177, "Ferrit"},    {476, 253, "Perlit"},
    {490, 294, "Bainit"},   {422, 342, "Martensit"}, {428, 296, "Ms"},
};

constexpr lk::PlacedText kAlloyBoxTexts[] = {{198, 226, " Stahl mit 0.45% C "}, {196, 240, "  Gleichgewicht "}};

// The alloy line at 0.45 % carbon from A(3) at 780 °C, and the upper and lower
// critical temperatures.
constexpr lk::Segment kAlloyLines[] = {{113, 165, 113, 430}, {113, 165, 360, 165}, {113, 184, 360, 184}};
// The alloy line stands at x 113, left of the 148 used for 0.70 %. Its A(3) horizontal at y 165
// lies above the A(1) line at 184.
constexpr lk::PlacedText kAlloyLabels[] = {{230, 158, " A(3) = 780°C "}, {230, 189, " A(1) = 723°C "}};

constexpr Diagram kDiagram{
    400, 22, 390, kAxisLabels400, kEkdTexts400, kZtuLines, kRegionLabels, {184, 267, 324, 212}, kAlloyBoxTexts,
    kAlloyLines, kAlloyLabels,
};

// ---------------------------------------------------------------- isotherms

constexpr lk::Color clDotBlack = lk::clBlack, clDotBlue = lk::clBlue, clDotWhite = lk::clWhite;

// 20 °C: quenched to room temperature, martensite only.
constexpr EndText kEnd20[] = {{-100, -35, " Abschrecken auf Raumtemperatur "}, {0, -20, " Martensit "}};
// 330 °C: bainite starts and ends while the rest becomes martensite on cooling.
constexpr IsoDot kDots330[] = {{92, clDotBlack, -3, -3, 3, 3}, {170, clDotWhite, -5, -3, 1, 3}};
constexpr EndText kEnd330[] = {{10, -15, " Zwischenstufe "}, {10, 0, "30% Martensit "}, {10, 15, "+ 70% Bainit "}};
// 530 °C: a little ferrite, then pearlite.
constexpr IsoDot kDots530[] = {
    {56, clDotBlack, -3, -3, 3, 3}, {72, clDotBlue, -6, -3, 0, 3}, {102, clDotWhite, -6, -3, 0, 3}};
// The dots above are filled black, blue and white in turn; blue is used only in this isotherm.
constexpr EndText kEnd530[] = {{10, -5, "5% Ferrit "}, {10, 10, "+ 95% Perlit "}};
// 670 °C: ferrite from about 4.4 s, pearlite from about 24 s to 1200 s.
constexpr IsoDot kDots670[] = {
    {89, clDotBlack, -3, -3, 3, 3}, {128, clDotBlack, -3, -3, 3, 3}, {220, clDotWhite, -3, -3, 3, 3}};
// This isotherm's end column is 240; the others end at 200 or 220.
constexpr EndText kEnd670[] = {{10, -15, " 20% Ferrit "}, {10, 0, "+ 80% Perlit "}};

// For 330 °C: ticks at columns 0 to 6 draw the quench to (6, 150). The next tick adds the drop of
// 13 to reach row 163 and draws an arrow-A head 13 rows long. Holding then follows at row 164,
// about (277 - 164) / 0.34 ≈ 332 °C, with dots at columns 92 and 170 until column 220.
constexpr Isotherm kIsotherms[] = {
    {11, Arrow::A, 19, 270, {}, 200, kEnd20},
    {7, Arrow::A, 13, 164, kDots330, 220, kEnd330},
    {4, Arrow::B, 21, 98, kDots530, 220, kEnd530},
    {2, Arrow::B, 24, 50, kDots670, 240, kEnd670},
};

// ---------------------------------------------------------------- text

constexpr const char* kErlaeuterung[] = {
    " 0.45 % Kohlenstoff (nach: Atlas zur Wärmebehandlung",
    " der Stähle).",
    " ",
    " Bei 670 °C beginnt z. B. nach 4 s die Ausscheidung",
    " von Ferrit. Nach einer Haltezeit von etwa 24 s folgt",
    " die Perlitbildung, die nach etwa 1200 s abgeschlossen",
    " ist.",
    " ",
};

// placesBoxAtCreate is false, so FormCreate already puts the diagram box at Width() - 770, where
// every paint puts it. memoWidth sets the explanation memo to 340 wide.
constexpr ztuiso::Steel kSteel{
    .caption = "Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.45 % "
               "(schematisch) ",
    .diagram = kDiagram,
    .lateLines = {},
    .isotherms = kIsotherms,
    .explanation = kErlaeuterung,
    .memoWidth = 340,
    .placesBoxAtCreate = false,
};

} // namespace

// IsothermWindow keeps a reference to kSteel, which is a namespace-scope constant and so lives for
// the whole program.
TFormZTUi045::TFormZTUi045() : IsothermWindow("TFormZTUi045", kSteel) {}

} // namespace phases
