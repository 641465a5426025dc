// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAbZuTyp1.h"

namespace phases {

namespace {

using namespace thermal;

// The cooling curves, left to right: melt cooling, then a hold (pure metals)
// or a flatter stretch while the alloy solidifies, then the solid cooling.
constexpr CurveSegment kCurveA[] = {
    {{11, 20}, {840, -0.0064, 360}}, {{20, 50}, {100}}, {{50, 111}, {813, -0.007, 370}}};
constexpr CurveSegment kCurveL1[] = {
    {{71, 85}, {545, -0.0076, 324}}, {{85, 125}, {57, 0.0036, -35}}, {{125, 170}, {587, -0.0144, 300}}};
constexpr CurveSegment kCurveL2[] = {
    {{131, 150}, {398, -0.0113, 304}}, {{150, 190}, {95, 0.0095, 90}}, {{190, 230}, {445, -0.0212, 300}}};
constexpr CurveSegment kCurveL3[] = {
    {{191, 220}, {283, -0.0173, 304}}, {{220, 260}, {52, 0.0047, 70}}, {{260, 290}, {420, -0.031, 340}}};
constexpr CurveSegment kCurveL4[] = {
    {{251, 290}, {295, -0.022, 355}}, {{290, 330}, {165, 0.0049, 205}}, {{330, 350}, {373, -0.085, 370}}};
constexpr CurveSegment kCurveB[] = {
    {{311, 360}, {350, -0.0205, 430}}, {{360, 390}, {250}}, {{390, 410}, {557, -0.02, 514}}};

// From the holds and kinks across to the composition lines.
constexpr Connection kConnections[] = {
    {{20, 100}, 450},  // melting point of A
    {{85, 110}, 510},  // L1 starts to solidify ...
    {{125, 150}, 510}, // ... and ends
    {{150, 130}, 570}, {{190, 190}, 570}, // L2
    {{220, 160}, 630}, {{260, 220}, 630}, // L3
    {{290, 200}, 690}, {{330, 240}, 690}, // L4
    {{360, 250}, 750}, // melting point of B
};

// The liquidus above the two-phase field, the solidus below it.
constexpr Parabola kLiquidus{97, 0.00129, 405};
constexpr Parabola kSolidus{252, -0.00131, 790};
constexpr Run kColumns{450, 751};

// The melt field from the top of the diagram down to the liquidus.
constexpr FieldRun kMeltColumns[] = {{kColumns, 0, false, {RowOf{{60}}, RowOf{kLiquidus, true, -3}}}};
// The two-phase field: on from the pen to the liquidus and down to the solidus.
constexpr FieldRun kTwoPhaseColumns[] = {{kColumns, 0, true, {RowOf{kLiquidus}, RowOf{kSolidus, false, -2}}}};
// The solid field from the axis up to the solidus.
constexpr FieldRun kSolidColumns[] = {{kColumns, 0, false, {RowOf{{349}}, RowOf{kSolidus, true, -2}}}};
constexpr FieldTrack kMeltField[] = {{kMeltColumns}};
constexpr FieldTrack kTwoPhaseField[] = {{kTwoPhaseColumns}};
constexpr FieldTrack kSolidField[] = {{kSolidColumns}};

constexpr lk::PlacedText kBlackTexts[] = {{570, 70, "Schmelze"}, {660, 160, "Liquiduslinie"}};
constexpr lk::PlacedText kWhiteTexts[] = {
    {520, 137, "Schmelze +"},
    {570, 170, "ALPHA-MK"},
    {530, 280, "ALPHA-Mischkristalle"},
    {600, 220, "Soliduslinie"},
};
constexpr lk::Point kPoints[] = {{450, 100}, {510, 110}, {510, 150}, {570, 130}, {570, 190},
                                 {630, 160}, {630, 220}, {690, 200}, {690, 240}, {750, 250}};

constexpr const char* kExplanation[] = {
    " Mit der thermischen Analyse ermittelt man den Erstarrungstyp aus den zeitabhängigen Temperaturverläufen",
    " (Abkühlungskurven) von Legierungen unterschiedlicher Zusammensetzung.",
    " Bei lückenloser Mischkristallbildung werden die Schmelzpunkte der reinen Komponenten A und B durch",
    " zwei stetige Kurven verbunden: Die obere ist die Liquiduslinie, die untere die Soliduslinie.",
    " Das Schaubild wird so in die drei Felder Schmelze, Schmelze + Mischkristalle und Mischkristalle geteilt.",
};

constexpr Design kDesign{
    {true, lk::hex(0xB10000), lk::clYellow, 370},
    {{
        {{11, 60}, kCurveA, true},
        {{71, 60}, kCurveL1},
        {{131, 60}, kCurveL2},
        {{191, 60}, kCurveL3},
        {{251, 60}, kCurveL4},
        {{311, 60}, kCurveB},
    }},
    {lk::hex(0x800080), 1, lk::psDot},
    kConnections,
    {{lk::hex(0xFFE100), 3}, kMeltField},
    {{lk::clRed, 3}, kTwoPhaseField},
    {{lk::hex(0x640000), 3}, kSolidField},
    {kBlackTexts, kWhiteTexts, false, kPoints},
    kExplanation,
};

} // namespace

const thermal::Design& AbZuTyp1Design() { return kDesign; }

TFormAbZuTyp1::TFormAbZuTyp1()
    : AnalysisWindow("TFormAbZuTyp1",
                     Lesson("Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit "
                            "im flüssigen und festen Zustand (schematisch)"),
                     kDesign)
{
}

} // namespace phases
