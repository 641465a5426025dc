// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMagnet2.h"

#include <span>
#include <vector>

namespace ndt {

namespace {

constexpr lk::Color kHiddenFlaw = lk::hex(0x808080);
constexpr lk::Color kSurfaceCrack = lk::hex(0x00FF00);
constexpr lk::Color kFieldLine = lk::hex(0xFF0000);

constexpr lk::PlacedText kFlawsLabel{300, 400, " Fehlstellen "};
constexpr lk::PlacedText kNorthPole{10, 350, "N"};
constexpr lk::PlacedText kSouthPole{660, 350, "S"};

// The explanation; the magnetised workpiece shows only its first line.
constexpr lk::PlacedText kExplanation[] = {
    {60, 80, " - Die Magnetisierung erfolgt z.B. mit einem Jochmagneten. "},
    {60, 110, " - Ein feines Eisenoxidpulver, meistens als Ölaufschwemmung "},
    {60, 140, "   vorliegend, wird auf die Werkstückoberfläche aufgebracht. "},
    {60, 170, "   Die austretenden Kraftlinien werden somit sichtbar. "},
    {60, 200, "   An Fehlstellen, an denen das Magnetfeld gestört ist, tritt eine "},
    {60, 230, "   Anhäufung von Magnetpulver auf. "},
};

// The flaws: A and C lie below the surface, B is a crack open to it.
constexpr lk::Point kFlawA[] = {{235, 305}, {233, 320}, {230, 330}, {233, 350}, {235, 370},
                                {243, 350}, {245, 330}, {243, 320}, {237, 305}};
constexpr lk::Point kFlawB[] = {{324, 300}, {326, 302}, {328, 305}, {330, 310}, {333, 318},
                                {336, 328}, {338, 340}, {340, 340}, {342, 328}, {343, 319},
                                {344, 310}, {346, 305}, {348, 302}, {349, 300}};
constexpr lk::Point kFlawC[] = {{435, 353}, {433, 363}, {432, 390}, {440, 400}, {442, 390}, {443, 380}, {437, 353}};

struct Flaw {
    std::span<const lk::Point> outline;
    lk::Color fill;
};
constexpr Flaw kFlaws[] = {{kFlawA, kHiddenFlaw}, {kFlawB, kSurfaceCrack}, {kFlawC, kHiddenFlaw}};

// The lines of force through the magnetised workpiece. Each runs straight
// from x 50 to x 650 at its height except where it bends: out of the surface
// above the crack, around the flaws below it.
constexpr lk::Point kBends310[] = {
    {215, 310}, {220, 307}, {225, 303}, {231, 298}, {236, 295}, {240, 298}, {245, 303}, {250, 307}, {255, 310},
    {305, 310}, {310, 308}, {315, 303}, {320, 298}, {325, 294}, {330, 291}, {335, 290}, {340, 291}, {345, 294},
    {350, 298}, {355, 303}, {360, 308}, {365, 310},
};
constexpr lk::Point kBends320[] = {
    {222, 320}, {227, 316}, {234, 307}, {238, 305}, {245, 316}, {249, 320},
    {315, 320}, {320, 317}, {325, 310}, {330, 303}, {335, 300}, {340, 303}, {345, 310}, {350, 317}, {355, 320},
};
constexpr lk::Point kBends330[] = {{220, 330}, {225, 327}, {230, 324}, {235, 322}, {244, 324}, {250, 329}, {258, 330}};
constexpr lk::Point kBends340[] = {{325, 340}, {330, 341}, {335, 343}, {340, 344}, {345, 343},
                                   {350, 341}, {352, 341}, {352, 340}};
constexpr lk::Point kBends350[] = {
    {220, 350}, {225, 351}, {230, 353}, {235, 354}, {240, 353}, {245, 351}, {250, 350},
    {325, 350}, {330, 351}, {340, 352}, {350, 351}, {360, 350},
    {420, 350}, {430, 347}, {440, 347}, {450, 350},
};
constexpr lk::Point kBends360[] = {
    {220, 360}, {225, 361}, {230, 362}, {235, 363}, {240, 362}, {245, 361}, {250, 360},
    {420, 360}, {425, 359}, {435, 357}, {445, 359}, {445, 360},
};
constexpr lk::Point kBends370[] = {
    {220, 370}, {225, 371}, {230, 372}, {235, 373}, {240, 372}, {245, 371}, {250, 370},
    {425, 370}, {430, 369}, {435, 368}, {440, 368}, {445, 369}, {450, 370},
};
constexpr lk::Point kBends390[] = {{428, 390}, {431, 391}, {438, 393}, {445, 391}, {448, 390}};
constexpr lk::Point kBends400[] = {{430, 400}, {435, 401}, {440, 403}, {445, 401}, {450, 400}};

struct FieldLine {
    int y;
    std::span<const lk::Point> bends; // empty: straight
};
constexpr FieldLine kFieldLines[] = {
    {310, kBends310}, {320, kBends320}, {330, kBends330}, {340, kBends340}, {350, kBends350},
    {360, kBends360}, {370, kBends370}, {380, {}},        {390, kBends390}, {400, kBends400},
    {410, {}},        {420, {}},        {430, {}},        {440, {}},
};
constexpr int kFieldStart = 50, kFieldEnd = 650;

} // namespace

TFormMagnet2::TFormMagnet2() : ProcedureWindow("TFormMagnet2", "Durchführung des Magnetpulververfahrens")
{
    // Program start: the workpiece before magnetising.
    AufMagpulver.SetEnabled(false);

    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Magnet.OnClick = [this] { MagnetClick(); };
    AufMagpulver.OnClick = [this] { AufMagpulverClick(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
}

// The scene of the current stage, solid pen in copy mode.
void TFormMagnet2::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    auto text = [&](const lk::PlacedText& l, int height) {
        c.Font.Height = sy(height);
        Write(l);
    };

    // The workpiece with the title and the label of the flaws.
    c.Pen = {kOutline, 1};
    PaintWorkpiece(650);
    text(kFlawsLabel, 18);

    // The flaws, outlined in grey.
    for (const Flaw& f : kFlaws) {
        c.Brush.Color = f.fill;
        c.Polygon(Scaled(f.outline));
    }

    if (Step.Stage == 2) {
        // Magnetised between the poles of a yoke.
        text(kExplanation[0], 24);
        text(kNorthPole, 48);
        text(kSouthPole, 48);
    }

    if (Step.Stage == 3) {
        // The lines of force, 2 pixels wide.
        c.Pen.Color = kFieldLine;
        c.Pen.Width = 2;
        for (const FieldLine& line : kFieldLines) {
            std::vector<lk::Point> points{{kFieldStart, line.y}};
            points.insert(points.end(), line.bends.begin(), line.bends.end());
            points.push_back({kFieldEnd, line.y});
            c.Polyline(Scaled(points));
        }

        // The explanation on its panel; the label of the flaws again, as the
        // lines of force run through it.
        c.Pen.Color = kOutline;
        c.Pen.Width = 1;
        c.Brush.Color = kWorkpiece;
        Box({50, 75, 750, 260});
        text(kFlawsLabel, 18);
        for (const lk::PlacedText& l : kExplanation)
            text(l, 24);
        text(kNorthPole, 48);
        text(kSouthPole, 48);
    }
}

void TFormMagnet2::MagnetClick()
{
    Magnet.SetEnabled(false);
    AufMagpulver.SetEnabled(true);
    ShowStage(2);
}

void TFormMagnet2::AufMagpulverClick()
{
    AufMagpulver.SetEnabled(false);
    ShowStage(3);
}

void TFormMagnet2::NeuZeichnen1Click()
{
    Magnet.SetEnabled(true);
    AufMagpulver.SetEnabled(false);
    ShowStage(1);
}

} // namespace ndt
