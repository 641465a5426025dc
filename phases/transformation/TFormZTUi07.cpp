// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTUi07.h"

namespace phases {

namespace {

using namespace ztucon;
using namespace ztuiso;

// ---------------------------------------------------------------- diagram

// ZTU diagram, (time decade, °C): start and end of the ferrite, pearlite and
// bainite transformations, the martensite start.
constexpr DiagramPoint kLine1[] = {{0, 230},    {3.45, 230}, {2.3, 335},  {1.48, 400}, {1.28, 420},
                                   {1.0, 460},  {0.86, 488}, {0.76, 530}, {0.78, 560}, {0.84, 600},
                                   {0.92, 620}, {1.0, 636},  {1.2, 670},  {1.27, 676}, {1.4, 688},
                                   {2, 718},    {3, 732},    {4, 744},    {5, 750}};
// Branches off kLine1 at its point (1.0, 636) and runs to 740 °C at decade 5.
constexpr DiagramPoint kLine2[] = {{1.0, 636}, {1.26, 664}, {1.3, 664}, {1.44, 680},
                                   {2.05, 710}, {3, 724},   {4, 732},   {5, 740}};
// Listed from 220 °C at decade 5 up to its earliest point, (1.32, 530), and back out to 730 °C at
// decade 5.
constexpr DiagramPoint kLine3[] = {{5, 220},    {4.5, 240},  {4, 270},    {2.85, 380}, {2.82, 394},
                                   {2.5, 400},  {2.2, 410},  {2, 420},    {1.7, 450},  {1.5, 480},
                                   {1.32, 530}, {1.41, 580}, {1.5, 600},  {1.67, 620}, {2, 650},
                                   {2.28, 670}, {3, 700},    {4, 720},    {5, 730}};
// Ends at (1.0, 460), another point of kLine1.
constexpr DiagramPoint kLine4[] = {{2.4, 400}, {1.7, 420}, {1.4, 432}, {1.0, 460}};
// Only these four lines are drawn with the diagram; kLine5 is kept apart for the late pass.
constexpr DiagramLine kZtuLines[] = {kLine1, kLine2, kLine3, kLine4};
// The end of bainite at low temperatures, drawn over the region labels.
constexpr DiagramPoint kLine5[] = {{3.45, 230}, {4, 200}, {4.5, 180}, {5, 166}};
// PaintBoxHauptPaint draws these after PaintDiagram with a pen of width 2, over the region labels.
// kLine5 starts at (3.45, 230), kLine1's second point, and carries it on down to 166 °C.
constexpr DiagramLine kLateLines[] = {kLine5};

constexpr lk::PlacedText kRegionLabels[] = {
    {518, 124, "Austenit"}, {456, 184, "Ferrit"},    {450, 219, "Perlit"},
    {520, 301, "Bainit"},   {422, 389, "Martensit"}, {428, 337, "Ms"},
};

constexpr lk::PlacedText kAlloyBoxTexts[] = {{198, 226, " Stahl mit 0.7% C "}, {196, 240, "  Gleichgewicht "}};

// The alloy line at 0.70 % carbon from 742 °C, and the upper and lower
// critical temperatures.
constexpr lk::Segment kAlloyLines[] = {{148, 178, 148, 430}, {148, 178, 360, 177}, {148, 185, 360, 185}};
// The A(3) horizontal falls from y 178 at x 148 to 177 at x 360. A(1) lies at y 185, one below the
// continuous window's 184.
constexpr lk::PlacedText kAlloyLabels[] = {{230, 158, " A(3) = 745°C "}, {230, 189, " A(1) = 723°C "}};

constexpr Diagram kDiagram{
    400, 22, 390, kAxisLabels400, kEkdTexts400, kZtuLines, kRegionLabels, {184, 267, 324, 212}, kAlloyBoxTexts,
    kAlloyLines, kAlloyLabels,
};

// ---------------------------------------------------------------- isotherms

constexpr lk::Color clDotBlack = lk::clBlack, clDotWhite = lk::clWhite;

// 20 °C: quenched to room temperature, martensite only.
constexpr EndText kEnd20[] = {{-100, -35, " Abschrecken auf Raumtemperatur "}, {0, -20, " Martensit "}};
// 330 °C: bainite.
constexpr IsoDot kDots330[] = {{127, clDotBlack, -3, -3, 3, 3}, {176, clDotWhite, -3, -3, 3, 3}};
constexpr EndText kEnd330[] = {{10, -15, " Zwischenstufe "}, {10, 0, " Bainit "}};
// 530 °C: pearlite.
constexpr IsoDot kDots530[] = {{42, clDotBlack, -3, -3, 3, 3}, {72, clDotWhite, -3, -3, 3, 3}};
// Two dots, black then white, with a single line of result text.
constexpr EndText kEnd530[] = {{10, -5, " Perlit "}};
// 670 °C: ferrite from about 1.5 s, then pearlite.
constexpr IsoDot kDots670[] = {
    {65, clDotBlack, -3, -3, 3, 3}, {72, clDotBlack, -3, -3, 3, 3}, {121, clDotWhite, -3, -3, 3, 3}};
// Both texts sit 10 right of the end arrow, one 15 above the holding row and one on it.
constexpr EndText kEnd670[] = {{10, -15, " 5% Ferrit "}, {10, 0, " + 95% Perlit "}};

// The quench geometry is the same as in the 0.45 % window, but here all three holding isotherms
// end at column 220. For 670 °C: columns 0 and 1 draw the quench to (1, 25), the drop of 24 takes
// it to 49, and holding runs at row 50, about (277 - 50) / 0.34 ≈ 668 °C.
constexpr Isotherm kIsotherms[] = {
    {11, Arrow::A, 19, 270, {}, 200, kEnd20},
    {7, Arrow::A, 13, 164, kDots330, 220, kEnd330},
    {4, Arrow::B, 21, 98, kDots530, 220, kEnd530},
    {2, Arrow::B, 24, 50, kDots670, 220, kEnd670},
};

// ---------------------------------------------------------------- text

constexpr const char* kErlaeuterung[] = {
    " 0.7 % Kohlenstoff (nach: Atlas zur Wärmebehandlung",
    " der Stähle).",
    " ",
    " Bei 670 °C beginnt die Ausscheidung von Ferrit schon",
    " nach 1.5 s. Beginn und Ende der Perlitbildung liegen",
    " auf derselben Isotherme bei kürzeren Zeiten als beim",
    " unlegierten Stahl mit weniger Kohlenstoff (siehe Stahl",
    " mit C = 0.45 %).",
    " ",
};

// placesBoxAtCreate is true, so FormCreate puts the diagram box at (5, 5), but FormPaint moves it
// to Width() - 770 on each paint. memoWidth is 25 wider than the 0.45 % window's.
constexpr ztuiso::Steel kSteel{
    .caption = "Isothermes Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl mit C =  0.70 % "
               "(schematisch) ",
    .diagram = kDiagram,
    .lateLines = kLateLines,
    .isotherms = kIsotherms,
    .explanation = kErlaeuterung,
    .memoWidth = 365,
    .placesBoxAtCreate = true,
};

} // namespace

// Only the class name and the steel data differ from the 0.45 % window.
TFormZTUi07::TFormZTUi07() : IsothermWindow("TFormZTUi07", kSteel) {}

} // namespace phases
