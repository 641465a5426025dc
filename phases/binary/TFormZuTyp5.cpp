// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZuTyp5.h"

namespace phases {

namespace {

// The eutectic horizontals, the compound's vertical (broken where its field
// name crosses it), and dotted guides: the compound above its melting point
// and the two eutectic compositions under their horizontals.
constexpr lk::Segment kLines[] = {
    {20, 250, 296, 250},  // eutectic 1
    {296, 165, 480, 165}, // eutectic 2
    {296, 88, 296, 100},  // compound A(m)B(n) down from its melting point ...
    {296, 134, 296, 370}, // ... and on below the field name
};
constexpr lk::Segment kDottedLines[] = {
    {295, 20, 295, 88},
    {135, 250, 135, 370},
    {388, 165, 388, 370},
};

// The liquidus in four pieces, from the melting point of A down to eutectic 1,
// up to the compound's melting point, down to eutectic 2 and up to B.
constexpr DiagramCurve kCurves[] = {
    {{20, 177}, 20, 135, {-0.0013, 320, 294}},
    {{135, 251}, 135, 296, {0.006, 300, 88}},
    {{296, 88}, 296, 388, {0.008, 290, 88}},
    {{388, 164}, 388, 480, {0.003, 540, 95}},
};

// The fields, the eutectics and the liquidus. The compound is written with its
// indices m and n as separate texts a little lower, also on the concentration axis.
constexpr lk::PlacedText kTexts[] = {
    {110, 252, "Eutektikum 1"},
    {160, 300, "Eutektikum 1"},
    {360, 167, "Eutektikum 2"},
    {100, 35, "Schmelze"},
    {350, 35, "Schmelze"},
    {25, 217, "Schmelze"},
    {260, 100, "Schmelze"},
    {427, 133, "Schmelze"},
    {45, 233, "+ALPHA"},
    {229, 120, "+ ALPHA     BETA   "},
    {283, 125, "m"},
    {335, 125, "n"},
    {425, 150, "+BETA"},
    {147, 320, "+ ALPHA     BETA"},
    {200, 325, "m"},
    {255, 325, "n"},
    {300, 260, "Eutektikum 2+"},
    {297, 280, "ALPHA   BETA"},
    {338, 285, "m"},
    {383, 285, "n"},
    {70, 300, "ALPHA"},
    {30, 320, "+ Eutektikum 1"},
    {430, 260, "BETA"},
    {392, 275, "+ Eutektikum 2"},
    {400, 95, "Liquiduslinie"},
    {110, 160, "Liquiduslinie"},
    {279, 372, "A     B"}, // the compound on the concentration axis
    {290, 376, "m"},
    {316, 376, "n"},
};

constexpr const char* kExplanation[] = {
    " In metallischen Zweistoffsystemen sind",
    " auch intermetallische Verbindungen",
    " möglich. Diese Phasen sind chemische",
    " Verbindungen der Komponenten.",
    "-----------------------------------------------",
    " Dieser Zustandsschaubildtyp zeigt",
    " zwischen dem Eutektikum 1 und dem",
    " Eutektikum 2 eine Verbindung",
    " ALPHA(m)BETA(n) der Komponenten A",
    " und B, die sich primär ausscheidet.",
    " Auch in diesem Fall liegt vollkommene",
    " Löslichkeit im flüssigen und",
    " vollkommene Unlöslichkeit im festen",
    " Zustand vor.",
    " Das Zustandsschaubild lässt sich in",
    " zwei Teilschaubilder zerlegen, hier bei",
    " einer Konzentration von 60 % B.",
    " Es entstehen die Teilschaubilder",
    " A - A(m)B(n) und A(m)B(n) - B.",
    " In jedem der beiden Teilschaubilder",
    " kann die Verbindung A(m)B(n) wie",
    " ein reiner Stoff behandelt",
    " werden.",
};

constexpr DiagramData kDiagram{lk::clRed, kLines, kDottedLines, kCurves, kTexts, kExplanation};

} // namespace

const DiagramData& TFormZuTyp5::Data() { return kDiagram; }

TFormZuTyp5::TFormZuTyp5()
    : StaticDiagramWindow("TFormZuTyp5",
                          "Zustandsschaubild vollkommener Unlöslichkeit im festen Zustand mit "
                          "intermediären Phasen (schematisch)",
                          Data())
{
}

} // namespace phases
