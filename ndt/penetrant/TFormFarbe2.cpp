// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormFarbe2.h"

#include <span>

namespace ndt {

namespace {

constexpr lk::Color kPenetrant = lk::hex(0xFF0000);
constexpr lk::Color kDeveloper = lk::hex(0xFFFFFF);

constexpr lk::PlacedText kWorkpieceLabel{55, 350, " Werkstück "};
constexpr lk::PlacedText kCracksLabel{333, 420, " Risse "};

// The steps of the procedure, one line each; a stage adds its own lines to
// those of the stages before it.
constexpr lk::PlacedText kSteps[] = {
    {10, 50, " - Chemische Vorreinigung des Prüfkörpers. "},
    {10, 80, " - Auftragung eines Eindringmittels geringer Viskosität "},
    {10, 110, "   Kapillarwirkung ermöglicht ein Vordringen in vorhandene Öffnungen "},
    {10, 140, "   Eindringzeit ca. 10 bis 30 Minuten. "},
    {10, 170, " - Abwaschen der Eindringflüssigkeit und Auftragung des saugfähigen Entwicklers. "},
    {10, 200, " - Nach dem Entwickeln sind die Fehlstellen gut sichtbar. "},
};

// The three surface cracks, each narrowing from its mouth on the surface
// (y 300) to its tip 105 units deep.
constexpr lk::Point kCrack1[] = {
    {200, 300}, {205, 302}, {210, 305}, {215, 310}, {220, 318}, {225, 328}, {230, 340},
    {235, 353}, {240, 368}, {245, 385}, {250, 405}, {251, 385}, {248, 368}, {245, 353},
    {240, 340}, {235, 328}, {230, 318}, {225, 310}, {222, 305}, {218, 302}, {217, 300},
};
constexpr lk::Point kCrack2[] = {
    {324, 300}, {325, 302}, {327, 305}, {328, 310}, {330, 318}, {333, 328}, {334, 340},
    {335, 353}, {340, 368}, {345, 385}, {350, 405}, {351, 385}, {348, 368}, {347, 353},
    {346, 340}, {344, 328}, {343, 319}, {344, 310}, {346, 305}, {348, 302}, {349, 300},
};
constexpr lk::Point kCrack3[] = {
    {414, 300}, {415, 302}, {417, 305}, {418, 310}, {422, 318}, {425, 328}, {430, 340},
    {435, 353}, {440, 368}, {445, 385}, {450, 405}, {451, 385}, {447, 368}, {446, 353},
    {442, 340}, {440, 328}, {439, 319}, {438, 310}, {437, 305}, {436, 302}, {435, 300},
};
constexpr std::span<const lk::Point> kCracks[] = {kCrack1, kCrack2, kCrack3};

// The red indications in the developer, above the mouths of the three cracks.
constexpr lk::Rect kIndications[] = {{200, 285, 220, 300}, {322, 285, 352, 300}, {413, 285, 438, 300}};

// The surface layer the penetrant and later the developer form on the workpiece.
constexpr lk::Rect kSurfaceFilm{50, 285, 600, 300};

} // namespace

TFormFarbe2::TFormFarbe2() : ProcedureWindow("TFormFarbe2", "Durchführung des Farbeindringverfahrens")
{
    // Program start: the cleaned workpiece, only the first step to choose.
    AuftragungdesEntwicklers1.SetEnabled(false);
    NachdemEntwickeln1.SetEnabled(false);

    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Eindringmittel1.OnClick = [this] { Eindringmittel1Click(); };
    AuftragungdesEntwicklers1.OnClick = [this] { AuftragungdesEntwicklers1Click(); };
    NachdemEntwickeln1.OnClick = [this] { NachdemEntwickeln1Click(); };
    NeuZeichnen1.OnClick = [this] { NeuZeichnen1Click(); };
}

// The scene of the current stage. The pen stays 1 pixel wide in copy mode
// throughout; only its colour changes.
void TFormFarbe2::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    auto steps = [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            Write(kSteps[i]);
    };

    // The workpiece with its labels and the first step, in every stage.
    PaintWorkpiece(600);
    Write(kWorkpieceLabel);
    steps(0, 1);
    Write(kCracksLabel);

    // From stage 2 on the penetrant lies on the surface; from stage 3 on the
    // developer covers it.
    if (Step.Stage >= 2) {
        c.Brush.Color = kPenetrant;
        c.Pen.Color = kPenetrant;
        Box(kSurfaceFilm);
    }
    if (Step.Stage >= 3) {
        c.Brush.Color = kDeveloper;
        c.Pen.Color = kDeveloper;
        Box(kSurfaceFilm);
    }
    switch (Step.Stage) {
    case 2:
        steps(1, 4);
        break;
    case 3:
        steps(1, 5);
        break;
    case 4:
        // The penetrant bleeds through the developer above the cracks; the
        // steps are written again on a panel, with the red pen still set.
        c.Brush.Color = kPenetrant;
        c.Pen.Color = kPenetrant;
        for (const lk::Rect& r : kIndications)
            Box(r);
        c.Brush.Color = kWorkpiece;
        Box({0, 40, 750, 240});
        steps(0, 6);
        break;
    default:
        break;
    }

    // The cracks: only their outline on the cleaned workpiece, filled with
    // penetrant from stage 2 on. They keep whatever pen the stage left (grey,
    // red, or white in stage 3, when they show a white rim).
    c.Brush.Color = Step.Stage == 1 ? kWorkpiece : kPenetrant;
    for (std::span<const lk::Point> crack : kCracks)
        c.Polygon(Scaled(crack));
}

void TFormFarbe2::Eindringmittel1Click()
{
    Eindringmittel1.SetEnabled(false);
    AuftragungdesEntwicklers1.SetEnabled(true);
    ShowStage(2);
}

void TFormFarbe2::AuftragungdesEntwicklers1Click()
{
    AuftragungdesEntwicklers1.SetEnabled(false);
    NachdemEntwickeln1.SetEnabled(true);
    ShowStage(3);
}

void TFormFarbe2::NachdemEntwickeln1Click()
{
    NachdemEntwickeln1.SetEnabled(false);
    ShowStage(4);
}

void TFormFarbe2::NeuZeichnen1Click()
{
    BackToStart();
    Repaint();
}

// Closing always brings the next opening back to the cleaned workpiece.
void TFormFarbe2::FormClose() { BackToStart(); }

void TFormFarbe2::BackToStart()
{
    Eindringmittel1.SetEnabled(true);
    AuftragungdesEntwicklers1.SetEnabled(false);
    NachdemEntwickeln1.SetEnabled(false);
    Step = {};
}

} // namespace ndt
