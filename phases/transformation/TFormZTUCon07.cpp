// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTUCon07.h"

namespace phases {

namespace {

using namespace ztucon;

// ---------------------------------------------------------------- diagram

// ZTU diagram, (time decade, °C): the lines where the transformations of
// austenite start and end, and the martensite start.
constexpr DiagramPoint kLine1[] = {{0, 230},    {1.75, 230}, {1.15, 500}, {1.13, 520}, {1.11, 540},
                                              {1.12, 560}, {1.15, 580}, {1.2, 600},  {1.25, 616}, {1.32, 632},
                                              {1.42, 650}, {1.6, 668},  {2.16, 684}};
// kLine1 above runs flat at 230 °C from decade 0 to 1.75, turns back to its earliest point at
// decade 1.11 and 540 °C, then climbs to (2.16, 684). This line starts two degrees higher at that
// same decade, so the two nearly meet. It then rises to 726 °C at decade 5.
constexpr DiagramPoint kLine2[] = {{2.16, 686}, {5, 726}};
// Starts at decade 1.6 and 664 °C, four degrees below kLine1's point (1.6, 668), and rises to 712
// °C at decade 5.
constexpr DiagramPoint kLine3[] = {{1.6, 664}, {5, 712}};
// Listed from the right: from 700 °C at decade 5 back to its earliest decade, 1.68, between 580
// and 560 °C, then out again and down to 100 °C at decade 2.5.
constexpr DiagramPoint kLine4[] = {{5, 700},    {2.4, 660},  {2.25, 656}, {2.1, 650},
                                         {1.95, 644}, {1.8, 630},  {1.75, 616}, {1.72, 600},
                                         {1.68, 580}, {1.68, 560}, {1.74, 512}, {2.5, 100}};
constexpr DiagramPoint kLine5[] = {{1.26, 460}, {1.76, 500}};
// Ends at 230 °C, the temperature of kLine1's flat starting stretch.
constexpr DiagramPoint kLine6[] = {{2.2, 260}, {1.68, 230}};
constexpr DiagramLine kZtuLines[] = {kLine1, kLine2, kLine3,
                                     kLine4,      kLine5,   kLine6};

// The region names and the Ms mark sit at fixed (x, y) positions that do not follow the line data,
// so moving a line leaves its label where it was.
constexpr lk::PlacedText kRegionLabels[] = {
    {518, 124, "Austenit"}, {484, 189, "Ferrit"},    {464, 246, "Perlit"},
    {484, 314, "Bainit"},   {406, 369, "Martensit"}, {428, 337, "Ms"},
};

// The box names 0.7 % C, matching the caption's 0.70 % and the alloy line at x 148.
constexpr lk::PlacedText kAlloyBoxTexts[] = {{198, 226, " Stahl mit 0.7% C "}, {196, 240, "  Gleichgewicht "}};

// The alloy line at 0.70 % carbon and its upper and lower critical temperatures.
constexpr lk::Segment kAlloyLines[] = {{148, 178, 148, 430}, {148, 178, 360, 178}, {148, 184, 360, 184}};
// Both labels sit at x 230, between the ends of the horizontals in kAlloyLines. A(3) sits above
// the line at y 178 and A(1) below the line at y 184.
constexpr lk::PlacedText kAlloyLabels[] = {{230, 158, " A(3) = 745°C "}, {230, 189, " A(1) = 723°C "}};

// Apart from the lines, labels and alloy data, these values are the same as in both isothermal
// windows: 400, 22, 390, the shared axis and iron-carbon texts, and the rectangle {184, 267, 324,
// 212}.
constexpr Diagram kDiagram{
    400, 22, 390, kAxisLabels400, kEkdTexts400, kZtuLines, kRegionLabels, {184, 267, 324, 212}, kAlloyBoxTexts,
    kAlloyLines, kAlloyLabels,
};

// ---------------------------------------------------------------- curves

// Near-equilibrium cooling: a little ferrite from A(3), then pearlite at A(1).
constexpr Dot kDotsGleich[] = {{326, false, -10, -8, -4, -2}, {328, true, -6, -5, 0, 1}};
constexpr lk::PlacedText kGleichBox[] = {
    {428, 67, " ~ "}, {442, 63, "Gleichgewicht "}, {436, 76, " sehr langsame "}, {442, 90, " Abkühlung "}};
// These equilibrium fractions (87 % pearlite, 13 % ferrite) differ from the table's 90 % and 10 %
// for the 0.04 °C/s rate.
constexpr lk::PlacedText kGleichFractions[] = {{414, 124, " 87 % Perlit "}, {414, 138, " 13 % Ferrit "}};
// Its two segments reuse the y values 178 and 184 of the A(3) and A(1) lines in kAlloyLines. They
// run on from x 148 to 728 instead of stopping at 360, so both critical temperatures reach far to
// the right.
constexpr Equilibrium kEquilibrium{
    0.000361, kDotsGleich, {{{148, 178, 728, 178}, {148, 184, 728, 184}}}, {414, 110, 546, 56}, kGleichBox,
    kGleichFractions,
};

// 0.04 °C/s: ferrite from 710 °C, pearlite from about 700 °C to 685 °C.
constexpr Phase kPhases004[] = {
    {-kNoLimit, 238, PhaseKind::Law, 2},
    {238, kNoLimit, PhaseKind::Law, 1},
};
// In every phase list the ranges join without gaps: the first opens at -kNoLimit and each later
// one starts where the one before ends, here at 238. Only this slowest curve's last phase runs on
// to kNoLimit; the other curves stop at 190, 150 or 100.
constexpr EndText kEnd004[] = {{-40, 0, " v = 0.04°C/s "}};
// There are three dots for the three events named above, listed in rising order of their first
// value. In every dot list with more than one dot, only the last has its flag set.
constexpr Dot kDots004[] = {{241, false, -8, -6, -2, 0}, {243, false, -8, -8, -2, -2}, {246, true, -8, -8, -2, -2}};

// 5 °C/s: a little ferrite, then pearlite during the arrest.
constexpr Phase kPhases5[] = {
    {-kNoLimit, 121, PhaseKind::Law, 2},
    {121, 133, PhaseKind::StepThenDraw, 1, 0, 0, 47},
    {133, 190, PhaseKind::StepThenDraw, 1, 4.2, 93, -129},
};
// The last of the three phases above ends at 190, and the two inner boundaries are 121 and 133.
constexpr EndText kEnd5[] = {{0, -20, " v = 5°C/s "}};
constexpr Dot kDots5[] = {{120, false, -6, -4, 0, 2}, {126, false, -8, -5, -2, 1}, {136, true, -3, -5, 3, 1}};

// 40 °C/s: pearlite only.
constexpr Phase kPhases40[] = {
    {-kNoLimit, 77, PhaseKind::Law, 3},
    {77, 84, PhaseKind::DrawThenStep, 2, 0, 0, 63},
    {84, 150, PhaseKind::DrawThenStep, 2, 3.35, 93, 84},
};
// This is pearlite only, so the list below holds two dots; the table gives 100 % pearlite and 370
// HV.
constexpr EndText kEnd40[] = {{5, 7, " v = 40°C/s "}};
constexpr Dot kDots40[] = {{80, false, -9, -8, -3, -2}, {96, true, -7, -14, -1, -8}};

// 60 °C/s: pearlite, then bainite.
constexpr Phase kPhases60[] = {
    {-kNoLimit, 73, PhaseKind::Law, 3},
    {73, 83, PhaseKind::DrawThenStep, 2, 0, 0, 81},
    {83, 150, PhaseKind::DrawThenStep, 2, 3.35, 88, 95},
};
// For 60 °C/s the table gives 80 % pearlite, 20 % bainite and 440 HV. The three dots below match
// pearlite start, pearlite end and bainite.
constexpr EndText kEnd60[] = {{-30, 12, " v = 60°C/s "}};
constexpr Dot kDots60[] = {{72, false, -7, -4, -1, 2}, {95, false, -7, -8, -1, -2}, {119, true, -7, -8, -1, -2}};

// 600 °C/s: diffusion suppressed, martensite only.
constexpr Phase kPhases600[] = {
    {-kNoLimit, 37, PhaseKind::Law, 3},
    {37, 57, PhaseKind::DrawThenStep, 3, 3.4, 93, 297},
    {57, 100, PhaseKind::DrawThenStep, 3, 1.8, 91, 249},
};
// For 600 °C/s the table gives 100 % martensite and 900 HV.
constexpr EndText kEnd600[] = {{-70, 0, " v = 600°C/s "}};
// This is the only single-dot list, and its flag is cleared. kRates below lists the curves slowest
// first, while the table's columns run fastest first, so a rate's column is counted from the
// right.
constexpr Dot kDots600[] = {{69, false, -10, -10, -4, -4}};

// The five rates in menu order (the curve commands 1 to 5).
constexpr Curve kRates[] = {
    {0.0152, kPhases004, 274 - 50, kEnd004, kDots004},
    {3.04, kPhases5, 274 - 50, kEnd5, kDots5},
    {26.6, kPhases40, 274 - 50, kEnd40, kDots40},
    {38, kPhases60, 274 - 30, kEnd60, kDots60},
    {228, kPhases600, 274 - 40, kEnd600, kDots600},
};

// ---------------------------------------------------------------- texts

constexpr const char* kErlaeuterung[] = {
    " Die Darstellung zeigt ein ZTU-Schaubild kontinuierlicher Ab-",
    " kühlung für einen unlegierten Stahl mit 0.7 % C. In das",
    " Schaubild sind Abkühlungskurven mit verschiedenen,",
    " jeweils konstanten Abkühlungsgeschwindigkeiten",
    " eingetragen (nach: Atlas zur Wärmebehandlung der Stähle).",
    " ",
    " Die Kurve, die eine Abkühlung unter",
    " Gleichgewichtsbedingungen annähert, soll den",
    " Zusammenhang zwischen dem Eisen-Kohlenstoff-Diagramm",
    " (EKD) und einem ZTU-Schaubild zeigen.",
    " ",
    " Bei langsamer Abkühlung (v = 0.04 °C/s) beginnt die",
    " Ferritbildung bei 710 °C. Bei etwa 700 °C setzt die",
    " Perlitbildung ein, die bei etwa 685 °C abgeschlossen ist.",
    " ",
    " Bei einer mittleren Abkühlungsgeschwindigkeit von",
    " 60 °C/s beginnt die Perlitbildung bei etwa 610 °C und",
    " endet bei etwa 500 °C. Bei weiterer Abkühlung bilden sich",
    " Bainit (Ferrit mit fein verteilten Karbiden) und schließlich",
    " Martensit.",
    " ",
    " Bei einer mittleren Abkühlungsgeschwindigkeit von",
    " v = 600 °C/s wird die Diffusion unterdrückt: Der Austenit",
    " klappt unterhalb von 210 °C durch Scherung in ein",
    " tetragonal verzerrtes Gitter um (Martensit).",
};

// Structure and hardness after the five rates, fastest first; "-" for none.
constexpr const char* kTabelle[] = {
    " Geschwindigkeit (°C/s)            600          60           40            5           0.04",
    " Ferritanteil (%)                            -              -             -              3            10",
    " Perlitanteil (%)                             -            80          100          97           90",
    " Bainitanteil (%)                            -            20            -              -              -",
    " Martensitanteil (%)                   100            -             -              -              -",
    " Erzielte Härte HV                      900         440         370         280         230",
    "          ",
};

// ---------------------------------------------------------------- the steel

constexpr Steel kSteel{
    .caption = "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl "
               "mit C =  0.70 % (schematisch) ",
    .maximised = false,
    .repaintEnablesAll = true,
    .diagram = kDiagram,
    .equilibrium = kEquilibrium,
    .rates = kRates,
    .explanation = kErlaeuterung,
    .explanationFontHeight = 13,
    .table = kTabelle,
    .tableTop = 435,
    .tableBottomMargin = 180,
};

} // namespace

// kRate2 and kRate3 from the header name the commands and timers of the second and third entries
// of kRates, which are 5 and 40 °C/s.
TFormZTUCon07::TFormZTUCon07() : CoolingWindow("TFormZTUCon07", kSteel, kRate2, kRate3) {}

} // namespace phases
