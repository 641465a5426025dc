// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAbZuTyp2.h"

namespace phases {

namespace {

using namespace thermal;

// The eutectic temperature: every alloy ends its solidification here.
constexpr Parabola kEutectic{270};

// The cooling curves, left to right. Curve A's first point lies a little below
// its start; from L1 on the first segment draws each point with the y of the
// x before it.
constexpr CurveSegment kCurveA[] = {
    {{9, 20}, {1160, -0.009, 360}}, {{20, 50}, {120}}, {{50, 111}, {771, -0.0064, 370}}};
constexpr CurveSegment kCurveL1[] = {{{70, 90}, {730, -0.0104, 324}, true},
                                     {{90, 146}, {46, 0.006, -47}},
                                     {{146, 150}, kEutectic},
                                     {{150, 170}, {562, -0.013, 300}}};
constexpr CurveSegment kCurveL2[] = {{{130, 160}, {565, -0.0167, 304}, true},
                                     {{160, 200}, {206, 0.017, 140}},
                                     {{200, 210}, kEutectic},
                                     {{210, 230}, {455, -0.023, 300}}};
// The eutectic alloy: no kink, only the eutectic hold.
constexpr CurveSegment kCurveL3[] = {
    {{190, 235}, {397, -0.026, 304}, true}, {{235, 270}, kEutectic}, {{270, 290}, {415, -0.03, 340}}};
constexpr CurveSegment kCurveL4[] = {{{250, 280}, {270, -0.05, 315}, true},
                                     {{280, 325}, {162, 0.0075, 205}},
                                     {{325, 335}, kEutectic},
                                     {{335, 350}, {352, -0.14, 360}}};
constexpr CurveSegment kCurveB[] = {
    {{310, 332}, {284, -0.0234, 408}, true}, {{332, 360}, {150}}, {{360, 410}, {500, -0.015, 514}}};

// The eutectic line starts with circles on all four eutectic holds and marks
// the alloys L1 to L3 as it passes them.
constexpr lk::Point kEutecticHolds[] = {{200, 270}, {235, 270}, {325, 270}};
constexpr int kEutecticAlloys[] = {510, 570, 630};

constexpr Connection kConnections[] = {
    {{20, 120}, 450},  // melting point of A
    {{92, 163}, 510},  // L1 starts to solidify
    {{160, 212}, 570}, // L2
    {{145, 270}, 690, kEutecticHolds, kEutecticAlloys},
    {{280, 202}, 690}, // L4
    {{333, 150}, 750}, // melting point of B
};

// The field timers count 100 pixels left of the screen: the left liquidus
// branch runs from counter 350 (A) to 530 (the eutectic point), the right one
// on to 649 (B).
constexpr Parabola kLeftLiquidus{12, 0.001, 22};
constexpr Parabola kRightLiquidus{79, 0.002, 840};
constexpr int kShift = 100;
constexpr Run kLeftColumns{350, 531};
constexpr Run kRightColumns{530, 649};
constexpr RowOf kTop{{60}};
constexpr RowOf kEutecticRow{{268}};

// The melt field from the top down to the two liquidus branches.
constexpr FieldRun kMeltColumns[] = {
    {kLeftColumns, kShift, false, {kTop, RowOf{kLeftLiquidus, true, -4}}},
    {kRightColumns, kShift, false, {kTop, RowOf{kRightLiquidus, false, -1}}},
};
// The two-phase fields: the pen zigzags between the liquidus and the eutectic line.
constexpr FieldRun kLiquidusSteps[] = {
    {kLeftColumns, kShift, true, {RowOf{kLeftLiquidus, true}}, 1},
    {kRightColumns, kShift, true, {RowOf{kRightLiquidus}}, 1},
};
constexpr FieldRun kEutecticSteps[] = {{{350, 649}, kShift, true, {kEutecticRow}, 1}};
// The solid below the eutectic line.
constexpr FieldRun kSolidColumns[] = {{{350, 649}, kShift, false, {RowOf{{349}}, kEutecticRow}}};
constexpr FieldTrack kMeltField[] = {{kMeltColumns}};
constexpr FieldTrack kTwoPhaseFields[] = {{kLiquidusSteps}, {kEutecticSteps}};
constexpr FieldTrack kSolidField[] = {{kSolidColumns}};

constexpr lk::PlacedText kBlackTexts[] = {{600, 110, "Schmelze"}, {500, 140, "Liquiduslinie"}, {640, 180, "Liquiduslinie"}};
constexpr lk::PlacedText kWhiteTexts[] = {
    {480, 220, "Schmelze+"},      {670, 220, "Schmelze+"},          {480, 245, "ALPHA-Kristalle"},
    {650, 245, "BETA-Kristalle"}, {540, 320, "BETA-Kristalle"},     {540, 300, "ALPHA-Kristalle +"},
    {600, 275, "Eutektikum"},     {500, 275, "Soliduslinie"},
};
// The last two lie 2 pixels below the end circles of their connecting lines.
constexpr lk::Point kPoints[] = {{450, 120}, {510, 163}, {570, 212}, {510, 270}, {570, 270},
                                 {630, 270}, {690, 270}, {690, 204}, {750, 152}};

constexpr const char* kExplanation[] = {
    " Mit der thermischen Analyse bestimmt man den Erstarrungstyp aus den zeitabhängigen Temperaturverläufen",
    " (Abkühlungskurven) von Legierungen unterschiedlicher Zusammensetzung.",
    " Die reinen Metalle (A = 100 % oder B = 100 %) und eine bestimmte Zusammensetzung (B = 60 %, A = 40 %),",
    " bei der beide Elemente bei gleichbleibender Temperatur erstarren, zeigen nur einen Haltepunkt.",
    " Alle anderen Legierungen erstarren in einem Temperaturbereich.",
};

constexpr Design kDesign{
    {false, lk::hex(0xC80000), lk::clWhite, 375},
    {{
        {{9, 61}, kCurveA},
        {{70, 59}, kCurveL1},
        {{130, 59}, kCurveL2},
        {{190, 59}, kCurveL3},
        {{250, 59}, kCurveL4},
        {{310, 59}, kCurveB},
    }},
    {lk::clBlue, 1, lk::psDot},
    kConnections,
    {{lk::hex(0xFFE100), 3}, kMeltField},
    {{lk::clRed, 3}, kTwoPhaseFields},
    {{lk::hex(0x640000), 3}, kSolidField},
    {kBlackTexts, kWhiteTexts, true, kPoints},
    kExplanation,
};

} // namespace

const thermal::Design& AbZuTyp2Design() { return kDesign; }

TFormAbZuTyp2::TFormAbZuTyp2()
    : AnalysisWindow("TFormAbZuTyp2",
                     Lesson("Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit "
                            "im flüssigen und Unlöslichkeit im festen Zustand (schematisch)"),
                     kDesign)
{
}

} // namespace phases
