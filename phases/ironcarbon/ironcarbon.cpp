// SPDX-License-Identifier: GPL-3.0-or-later
#include "ironcarbon.h"

#include <optional>
#include <span>
#include <vector>

namespace phases {

namespace {

constexpr lk::Color clMetastableField = lk::hex(0xD7D7FF);
constexpr lk::Color clStableField = lk::hex(0xFFE8E8);
// The letters and names of the stable diagram drawn alone.
constexpr lk::Color clStableText = lk::hex(0x640000);

// ------------------------------------------------------------ axes

// Temperature axis at x = 5, 100 °C every 43 pixels. The cooling diagram
// starts at 600 °C; the overview reaches down to 500 °C, whose labels up to
// 900 °C stand white on the red part of the background.
constexpr lk::PlacedText kTemperature500[] = {{5, 485, " 500°C"}};
constexpr lk::PlacedText kTemperatures600To900[] = {
    {5, 442, " 600°C"},
    {5, 399, " 700°C"},
    {5, 356, " 800°C"},
    {5, 313, " 900°C"},
};
constexpr lk::PlacedText kTemperatures1000To1600[] = {
    {5, 270, "1000°C"}, {5, 227, "1100°C"}, {5, 184, "1200°C"}, {5, 141, "1300°C"},
    {5, 98, "1400°C"},  {5, 55, "1500°C"},  {5, 14, "1600°C"},
};
constexpr lk::PlacedText kCoolingTemperatureTitle[] = {{5, 0, "Temperatur"}};
constexpr lk::PlacedText kTemperatureTitle[] = {{5, 0, "Temperatur in °C"}};
// The Curie point M of the overview, beside the axis.
constexpr lk::PlacedText kCuriePoint[] = {{37, 370, "M"}};

// Carbon axis in mass-% (100 pixels per %); the row's y is the diagram's.
constexpr lk::PlacedText kCarbonAxis[] = {
    {42, 0, "0,0"},  {92, 0, "0,5"},  {142, 0, "1,0"}, {192, 0, "1,5"},      {242, 0, "2,0"},
    {292, 0, "2,5"}, {342, 0, "3,0"}, {392, 0, "3,5"}, {442, 0, "4,0"},      {492, 0, "4,5"},
    {542, 0, "5,0"}, {592, 0, "5,5"}, {642, 0, "6,0"}, {690, 0, "6,67 % C"},
};
// The same axis as cementite content (6.67 % C is 100 % Fe3C), its numbers
// on the diagram's row; the unit at its end differs between the diagrams.
constexpr lk::PlacedText kCementiteAxis[] = {
    {46, 0, "0"},   {113, 0, "10"}, {180, 0, "20"}, {247, 0, "30"}, {314, 0, "40"},
    {381, 0, "50"}, {448, 0, "60"}, {515, 0, "70"}, {583, 0, "80"}, {650, 0, "90"},
};
constexpr lk::PlacedText kCoolingCementiteUnit[] = {
    {707, 475, "100 % "}, {670, 475, "Fe   C"}, {685, 480, "3"}, // Fe3C with the 3 as an index
};
constexpr lk::PlacedText kCombinedCementiteUnit[] = {{690, 507, "100 % Zementit"}};
constexpr lk::PlacedText kMetastableCementiteUnit[] = {{695, 507, "100 % Zementit"}};
constexpr lk::PlacedText kSteelCornerCementiteUnit[] = {{685, 507, "100 % Zementit"}};

// ------------------------------------------------------------ lines

// A phase boundary drawn as connected segments: its points, and where a
// stable line leaves a metastable one, the point it runs to instead.
struct Course {
    std::span<const lk::Point> points;
    std::optional<lk::Point> then = std::nullopt;
};

// The metastable lines all diagrams share.
constexpr lk::Point kPSK[] = {{56, 395}, {717, 395}}; // eutectoid line, 723 °C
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
constexpr lk::Point kHN[] = {{60, 66}, {50, 111}};
constexpr lk::Point kJN[] = {{72, 66}, {50, 111}};
constexpr lk::Point kAB[] = {{50, 42}, {60, 45}, {70, 48}, {80, 52}, {87, 56}, {102, 66}};

// Where the two fields differ in height: Q-P runs down to the field's bottom,
// A-H starts a little lower in the cooling diagram.
constexpr lk::Point kCoolingQP[] = {{50, 450}, {56, 395}};
constexpr lk::Point kCoolingAH[] = {{50, 48}, {60, 66}};
constexpr lk::Point kQP[] = {{50, 493}, {56, 395}};
constexpr lk::Point kAH[] = {{50, 42}, {60, 66}};

constexpr Course kCoolingLines[] = {{kPSK}, {kCoolingQP}, {kPG}, {kECF},       {kSE}, {kSG}, {kHB},
                                    {kBC},  {kCD},        {kJE}, {kCoolingAH}, {kHN}, {kJN}, {kAB}};
constexpr Course kMetastableLines[] = {{kPSK}, {kQP}, {kPG}, {kECF}, {kSE}, {kSG}, {kHB},
                                       {kBC},  {kCD}, {kJE}, {kAH},  {kHN}, {kJN}, {kAB}};

// Dashed guides: down from C, E and S to the axis, and the Curie line M-O
// (769 °C, the magnetic transformation).
constexpr lk::Segment kCoolingDashed[] = {
    {480, 215, 480, 450},
    {256, 215, 256, 450},
    {130, 395, 130, 450},
    {54, 377, 100, 377},
};
constexpr lk::Segment kDashed[] = {
    {480, 215, 480, 493},
    {256, 215, 256, 493},
    {130, 395, 130, 493},
    {54, 377, 100, 377},
};
// The stable diagram draws the Curie line solid.
constexpr std::span<const lk::Segment> kCurieLine = std::span(kDashed).last(1);

// The stable lines where they differ from the metastable ones.
constexpr lk::Point kPSKStable[] = {{717, 390}, {56, 390}};  // eutectoid line, 738 °C
constexpr lk::Point kECFStable[] = {{250, 210}, {717, 210}}; // eutectic line, 1153 °C
constexpr lk::Point kSEStable[] = {{120, 390}, {135, 360}, {153, 330}, {172, 300}, {194, 270}, {220, 240}, {250, 210}};
// Liquidus of the graphite.
constexpr lk::Point kCDStable[] = {{470, 210}, {482, 190}, {494, 168}, {506, 147}, {518, 128}, {530, 108},
                                   {542, 90},  {554, 71},  {566, 53},  {578, 36},  {590, 20}};
constexpr Course kStableDiffering[] = {{kPSKStable}, {kECFStable}, {kSEStable}, {kCDStable}};

// The rest of the stable diagram: its own Q-P'-G, and the metastable lines
// it shares or leaves early (G-S' ends at S', B-C' and J-E' turn off towards
// C' and E').
constexpr lk::Point kQPStable[] = {{50, 493}, {54, 390}};
constexpr lk::Point kPGStable[] = {{54, 390}, {50, 316}};
constexpr Course kStableOwn[] = {
    {kQPStable},
    {kPGStable},
    {std::span(kSG).subspan(1)},
    {kHB},
    {std::span(kBC).first(17), lk::Point{470, 210}},
    {std::span(kJE).first(10), lk::Point{250, 210}},
    {kAH},
    {kHN},
    {kJN},
    {kAB},
};

// ------------------------------------------------------------ letters, temperatures, field names

constexpr lk::PlacedText kCoolingLetters[] = {
    {53, 27, "A"},   {100, 49, "B"},  {488, 217, "C"},      {720, 135, "D"},      {260, 218, "E"},
    {720, 218, "F"}, {54, 305, "G"},  {135, 396, "S"},      {100, 360, "O"},      {40, 63, "H"},
    {69, 75, "J"},   {53, 110, "N"},  {37, 370, "M"},       {60, 396, "P"},       {57, 432, "Q"},
    {720, 430, "L"}, {720, 396, "K"}, {520, 200, "1147°C"}, {520, 380, " 723°C"},
};

// Field names both the cooling diagram and the overview show at the same places.
constexpr lk::PlacedText kFieldNames[] = {
    {420, 70, "Schmelze"},          {76, 37, "Schmelze"},          {200, 130, "Schmelze + Austenit"},
    {120, 240, "Austenit"},         {16, 339, "Austenit"},         {28, 101, "Austenit"},
    {150, 420, "Sekundärzementit"}, {160, 400, "Perlit+"},         {75, 400, "Perlit+"},
    {120, 413, "Perlit"},           {483, 275, "Ledeburit"},       {580, 300, "Ledeburit"},
    {540, 420, "Ledeburit"},        {580, 280, "Primärzementit+"}, {540, 400, "Primärzementit+"},
    {600, 170, "Schmelze+"},        {600, 185, "Primärzementit"},  {190, 75, "Liquiduslinie"},
    {203, 170, "Soliduslinie"},     {80, 420, "Ferrit"},           {18, 415, "Ferrit"},
    {10, 328, "Ferrit+"},           {1, 70, "DELTA-Ferrit"},       {35, 88, "DELTA-Ferrit+"},
};
// The cooling diagram's own field names.
constexpr lk::PlacedText kCoolingFieldNames[] = {
    {320, 280, "Austenit"},          {180, 350, "Austenit+"},         {140, 375, "Sekundärzementit"},
    {295, 415, "Perlit+"},           {290, 430, "Ledeburit"},         {320, 300, "+Ledeburit"},
    {320, 320, "+Sekundärzementit"}, {278, 400, "Sekundärzementit+"}, {130, 37, "+ DELTA-Ferrit"},
};

// The points and temperatures both systems share, at the same places.
constexpr lk::PlacedText kSharedLetters[] = {
    {53, 27, "A"},  {100, 49, "B"},  {54, 295, "G"},      {100, 360, "O"},      {40, 63, "H"},      {69, 75, "J"},
    {54, 475, "Q"}, {705, 475, "L"}, {70, 21, "=1536°C"}, {113, 56, "=1493°C"}, {60, 310, "911°C"}, {57, 364, "769°C"},
};
constexpr lk::PlacedText kMetastableLetters[] = {
    {482, 217, "C"},      {720, 135, "D"},      {260, 218, "E"},          {135, 396, "S"},
    {60, 396, "P"},       {53, 110, "N"},       {67, 116, "=1392°C"},     {380, 390, "723°C"},
    {380, 220, "1147°C"}, {675, 128, "1320°C"}, {600, 135, "metastabil"},
};
// F and K: beside the red F' and K' in the combined diagram, further right alone.
constexpr lk::PlacedText kCombinedFK[] = {{700, 218, "F"}, {700, 396, "K"}};
constexpr lk::PlacedText kMetastableFK[] = {{720, 218, "F"}, {705, 396, "K"}};
// The stable points where the combined diagram shows where they differ.
constexpr lk::PlacedText kCombinedStableLetters[] = {
    {63, 378, "P´"},  {112, 368, "S´"}, {700, 376, "K´"},    {480, 190, "C´"},     {590, 25, "D´"},
    {228, 206, "E´"}, {700, 192, "F´"}, {380, 370, "738°C"}, {380, 195, "1153°C"}, {555, 78, "stabil"},
};
constexpr lk::PlacedText kStableLetters[] = {
    {53, 120, "N"},   {67, 125, "=1392°C"}, {62, 376, "P´"},      {110, 368, "S´"},
    {705, 376, "K´"}, {483, 190, "C´"},     {590, 25, "D´"},      {225, 206, "E´"},
    {720, 192, "F´"}, {380, 375, "738°C"},  {380, 195, "1153°C"},
};

// The overview's own field names (both systems and the metastable alone).
constexpr lk::PlacedText kMetastableFieldNames[] = {
    {170, 340, "Austenit+"},        {320, 280, "Austenit+"},         {140, 365, "Sekundärzementit"},
    {320, 320, "Sekundärzementit"}, {295, 425, "Perlit+"},           {290, 440, "Ledeburit"},
    {320, 300, "Ledeburit+"},       {278, 410, "Sekundärzementit+"}, {140, 37, "+ DELTA-Ferrit"},
};

constexpr lk::PlacedText kStableFieldNames[] = {
    {76, 37, "Schmelze+DELTA-Ferrit"},
    {100, 240, "Austenit"},
    {50, 345, "Austenit"},
    {420, 70, "Schmelze"},
    {180, 140, "Schmelze + Austenit"},
    {550, 100, "Schmelze + Graphit"},
    {350, 290, "Austenit + Graphit"},
    {350, 425, "Ferrit + Graphit"},
    {40, 330, "Ferrit+"},
    {50, 425, "Ferrit"},
};

// ------------------------------------------------------------ the diagrams as data

// Texts of one colour, moved down by dy (the axes whose row is the diagram's).
struct TextLayer {
    lk::Color colour;
    std::span<const lk::PlacedText> texts;
    int dy = 0;
};

// Lines in one pen: point lists, then single segments.
struct LineLayer {
    lk::Pen pen;
    std::span<const Course> courses;
    std::span<const lk::Segment> segments = {};
};

// The diagram field (50, 20)-(right, bottom). The cooling diagram has an
// inner gradient from 1400 °C down, to gradientRight; 0 means none.
struct Field {
    lk::Color fill;
    lk::Color frame;
    int right = 717;
    int bottom;
    int gradientRight = 0;
};

struct Diagram {
    int fontHeight;
    Field field;
    std::span<const TextLayer> temperatures; // the axes, drawn before the lines
    std::span<const TextLayer> axes;
    std::span<const LineLayer> lines;
    std::span<const TextLayer> labels; // letters, temperatures and field names, over the lines
};

constexpr lk::Pen kBlackLine{lk::clBlack, 1};
constexpr lk::Pen kBlackDashed{lk::clBlack, 1, lk::psDash};
constexpr lk::Pen kMetastableLine{lk::clBlue, 2};
constexpr lk::Pen kMetastableDashed{lk::clBlue, 1, lk::psDash};
constexpr lk::Pen kStableLine{lk::clRed, 2};

constexpr TextLayer kCoolingTemperatures[] = {
    {lk::clBlack, kTemperatures600To900},
    {lk::clBlack, kTemperatures1000To1600},
    {lk::clBlack, kCoolingTemperatureTitle},
};
constexpr TextLayer kCoolingAxes[] = {
    {lk::clBlack, kCarbonAxis, 455},
    {lk::clBlack, kCementiteAxis, 475},
    {lk::clBlack, kCoolingCementiteUnit},
};
constexpr LineLayer kCoolingLineLayers[] = {{kBlackLine, kCoolingLines}, {kBlackDashed, {}, kCoolingDashed}};
constexpr TextLayer kCoolingLabels[] = {
    {lk::clBlack, kCoolingLetters}, {lk::clBlack, kFieldNames}, {lk::clBlack, kCoolingFieldNames}};

// The overview's temperature axis, the same in all its variants; its carbon
// row at 493 (stable alone: 499), the cementite row (not in the stable
// diagram) at 507 with its unit.
constexpr TextLayer kOverviewTemperatures[] = {
    {lk::clWhite, kTemperature500},   {lk::clWhite, kTemperatures600To900}, {lk::clBlack, kTemperatures1000To1600},
    {lk::clBlack, kTemperatureTitle}, {lk::clWhite, kCuriePoint},
};
constexpr TextLayer kCombinedAxes[] = {
    {lk::clWhite, kCarbonAxis, 493},
    {lk::clWhite, kCementiteAxis, 507},
    {lk::clWhite, kCombinedCementiteUnit},
};
constexpr TextLayer kMetastableAxes[] = {
    {lk::clWhite, kCarbonAxis, 493},
    {lk::clWhite, kCementiteAxis, 507},
    {lk::clWhite, kMetastableCementiteUnit},
};
constexpr TextLayer kSteelCornerAxes[] = {
    {lk::clWhite, kCarbonAxis, 493},
    {lk::clWhite, kCementiteAxis, 507},
    {lk::clWhite, kSteelCornerCementiteUnit},
};
constexpr TextLayer kStableAxes[] = {
    {lk::clWhite, kCarbonAxis, 499},
};

constexpr LineLayer kCombinedLineLayers[] = {
    {kMetastableLine, kMetastableLines},
    {kMetastableDashed, {}, kDashed},
    {kStableLine, kStableDiffering},
};
constexpr LineLayer kMetastableLineLayers[] = {
    {kMetastableLine, kMetastableLines},
    {kMetastableDashed, {}, kDashed},
};
constexpr LineLayer kStableLineLayers[] = {
    {kStableLine, kStableDiffering},
    {kStableLine, kStableOwn, kCurieLine},
};

constexpr TextLayer kCombinedLabels[] = {
    {lk::clBlue, kSharedLetters},        {lk::clBlue, kMetastableLetters}, {lk::clBlue, kCombinedFK},
    {lk::clRed, kCombinedStableLetters}, {lk::clBlue, kFieldNames},        {lk::clBlue, kMetastableFieldNames},
};
constexpr TextLayer kMetastableLabels[] = {
    {lk::clBlue, kSharedLetters}, {lk::clBlue, kMetastableLetters},    {lk::clBlue, kMetastableFK},
    {lk::clBlue, kFieldNames},    {lk::clBlue, kMetastableFieldNames},
};
constexpr TextLayer kStableLabels[] = {
    {clStableText, kSharedLetters},
    {clStableText, kStableLetters},
    {clStableText, kStableFieldNames},
};

constexpr int kOverviewFont = 15;
constexpr int kOverviewBottom = 493; // 500 °C

constexpr Diagram kCooling{
    .fontHeight = 12,
    .field = {.fill = lk::clYellow, .frame = lk::clBlack, .right = 717, .bottom = 452, .gradientRight = 716},
    .temperatures = kCoolingTemperatures,
    .axes = kCoolingAxes,
    .lines = kCoolingLineLayers,
    .labels = kCoolingLabels,
};
// The overview's diagrams: down to 500 °C, font 15, coloured by their system.
constexpr Diagram Overview(lk::Color fill, lk::Color frame, std::span<const TextLayer> axes,
                           std::span<const LineLayer> lines, std::span<const TextLayer> labels)
{
    return {
        kOverviewFont, {.fill = fill, .frame = frame, .bottom = kOverviewBottom}, kOverviewTemperatures, axes, lines,
        labels};
}

constexpr Diagram kCombined = Overview(lk::clYellow, lk::clBlack, kCombinedAxes, kCombinedLineLayers, kCombinedLabels);
constexpr Diagram kMetastable =
    Overview(clMetastableField, lk::clBlue, kMetastableAxes, kMetastableLineLayers, kMetastableLabels);
constexpr Diagram kStable = Overview(clStableField, lk::clRed, kStableAxes, kStableLineLayers, kStableLabels);

// The metastable diagram with its cementite unit further left.
constexpr Diagram WithAxes(Diagram d, std::span<const TextLayer> axes)
{
    d.axes = axes;
    return d;
}
constexpr Diagram kSteelCorner = WithAxes(kMetastable, kSteelCornerAxes);

void DrawTexts(lk::Canvas& c, const TextLayer& layer)
{
    c.Font.Color = layer.colour;
    for (const lk::PlacedText& t : layer.texts)
        c.TextOut(t.x, t.y + layer.dy, t.text);
}

void DrawLines(lk::Canvas& c, const LineLayer& layer)
{
    c.Pen = layer.pen;
    for (const Course& course : layer.courses) {
        if (!course.then) {
            c.Polyline(course.points);
            continue;
        }
        std::vector<lk::Point> points(course.points.begin(), course.points.end());
        points.push_back(*course.then);
        c.Polyline(points);
    }
    lk::Lines(c, layer.segments);
}

void Draw(lk::Canvas& c, int boxWidth, const Diagram& d)
{
    // Background: rows 3 pixels apart running from yellow down to red.
    for (int k = 0; k <= 255; ++k) {
        c.Pen = {lk::rgb(255, 255 - k, 0), 3};
        lk::Line(c, 0, 3 * k, boxWidth, 3 * k);
    }
    c.Font = lk::Font{"Times New Roman", d.fontHeight, false, lk::clBlack};

    c.Pen = {d.field.frame, 2};
    c.Brush = {d.field.fill};
    c.Rectangle(50, 20, d.field.right, d.field.bottom);
    // From 1400 °C down the field turns from yellow to orange.
    if (d.field.gradientRight > 0)
        for (int k = 20; k <= 136; ++k) {
            c.Pen = {lk::rgb(255, 255 - (k - 20), 0), 3};
            lk::Line(c, 52, 3 * k + 40, d.field.gradientRight, 3 * k + 40);
        }

    c.Brush.Style = lk::bsClear;
    c.Pen = kBlackLine;
    for (const TextLayer& layer : d.temperatures)
        DrawTexts(c, layer);
    for (const TextLayer& layer : d.axes)
        DrawTexts(c, layer);
    for (const LineLayer& layer : d.lines)
        DrawLines(c, layer);
    for (const TextLayer& layer : d.labels)
        DrawTexts(c, layer);

    c.Pen.Style = lk::psSolid;
}

const Diagram& DiagramOf(IronCarbon variant)
{
    switch (variant) {
    case IronCarbon::Cooling: return kCooling;
    case IronCarbon::Combined: return kCombined;
    case IronCarbon::Metastable: return kMetastable;
    case IronCarbon::Stable: return kStable;
    case IronCarbon::SteelCorner: return kSteelCorner;
    }
    return kCooling;
}

} // namespace

void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, IronCarbon variant) { Draw(c, boxWidth, DiagramOf(variant)); }

void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, int fieldRight, int gradientRight)
{
    Diagram d = kCooling;
    d.field.right = fieldRight;
    d.field.gradientRight = gradientRight;
    Draw(c, boxWidth, d);
}

} // namespace phases
