// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp6.h"

namespace phases {

namespace {

// The eutectoid horizontal through point B and the eutectoid composition below it.
constexpr lk::Segment kLines[] = {
    {20, 300, 480, 300},
    {295, 300, 295, 370},
};

// A-B and B-C, where Alpha and Beta crystals start to separate from the solid
// solution, and the lens of liquidus and solidus, nearly closed at A and at B.
constexpr DiagramCurve kCurves[] = {
    {{20, 188}, 20, 296, {-0.0007, 450, 317}}, // A-B
    {{296, 300}, 296, 480, {-0.0007, 170, 310}}, // B-C
    {{20, 38}, 20, 480, {-0.0004, 660, 200}},  // solidus
    {{20, 38}, 20, 480, {0.0004, -160, 22}},   // liquidus
};

constexpr lk::PlacedText kTexts[] = {
    {220, 35, "Schmelze"},
    {130, 70, "Schmelze"},
    {170, 90, "+ Mischkristalle"},
    {200, 190, "Mischkristalle"},
    {50, 260, "Mischkristalle"},
    {50, 280, "+ALPHA - Kristalle"},
    {440, 260, "Mk"},
    {390, 280, "+BETA-Kristalle"},
    {100, 340, "ALPHA-Kristalle + Eutektoid"},
    {320, 340, "BETA-Kristalle + Eutektoid"},
    {300, 302, "Eutektoid"},
    {26, 175, "A"}, // the points of the line A-B-C
    {290, 280, "B"},
    {470, 230, "C"},
};

constexpr const char* kExplanation[] = {
    " Das Zustandsschaubild zeigt eine",
    " Phasenumwandlung im festen Zustand.",
    " Ursache ist eine allotrope Umwandlung",
    " der Komponenten.",
    "-------------------------------------------------",
    " Beim Abkühlen bilden sich zwischen",
    " Liquiduslinie und Soliduslinie zunächst",
    " über den ganzen Konzentrationsbereich",
    " homogene Mischkristalle.",
    " Die unterhalb der Linie A-B-C neu",
    " gebildeten Kristalle tragen nicht zur",
    " Mischkristallbildung bei.",
    " Entlang der Linie A-B (B-C) scheiden",
    " sich ALPHA-Kristalle (BETA-Kristalle)",
    " aus, bis die Konzentration des",
    " homogenen Mischkristalls die",
    " Zusammensetzung im Punkt B erreicht hat.",
    " Unterhalb dieser Temperatur wandelt",
    " sich der Rest des Mischkristalls in ein",
    " feinverteiltes Gemenge aus ALPHA und",
    " BETA um. Es wird im Unterschied zum",
    " (flüssigen) Eutektikum als EUTEKTOID",
    " bezeichnet.",
    " Das technisch wichtigste Eutektoid ist",
    " der PERLIT im System Fe-Fe(3)C",
    " (Eisen-Eisenkarbid).",
};

constexpr DiagramData kDiagram{lk::clBlack, kLines, {}, kCurves, kTexts, kExplanation};

} // namespace

const DiagramData& TFormZuTyp6::Data() { return kDiagram; }

TFormZuTyp6::TFormZuTyp6()
    : StaticDiagramWindow("TFormZuTyp6", "Zustandsschaubild mit Umwandlungen im festen Zustand (schematisch)", Data())
{
}

} // namespace phases
