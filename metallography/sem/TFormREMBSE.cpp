// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMBSE.h"

namespace metallography {

namespace {

// A backscattered electron starting at (T, 460) and rising 40 pixels a tick.
constexpr SweepElectron Rising(int trigger, bool leftward) { return {trigger, leftward, {trigger, 460}, {0, -40}}; }

// 1 to 13 leave as the beam sweeps right, 14 to 24 as it sweeps back: every
// 10 units over the metal (410 to 500), only at 310, 350 and 360 over the
// mounting material.
constexpr SweepElectron kElectrons[] = {
    Rising(310, false), Rising(350, false), Rising(390, false), Rising(410, false), Rising(420, false),
    Rising(430, false), Rising(440, false), Rising(450, false), Rising(460, false), Rising(470, false),
    Rising(480, false), Rising(490, false), Rising(500, false),
    Rising(490, true),  Rising(480, true),  Rising(470, true),  Rising(460, true),  Rising(450, true),
    Rising(440, true),  Rising(430, true),  Rising(420, true),  Rising(410, true),  Rising(390, true),
    Rising(360, true),
};

constexpr lk::PlacedText kTickLabels[] = {
    {520, 60, "Primärelektronenstrahl"},
    {90, 240, "Rückstreuelektronen"},
    {90, 270, "die vom BSE-Detektor"},
    {90, 300, "aufgefangen werden"},
};

constexpr lk::Point kPolePiece[] = {{300, 30}, {500, 30}, {420, 85}, {380, 85}};

constexpr lk::PlacedText kSectionLabels[] = {
    {250, 480, "Einbettmittel"},
    {380, 480, "Metalloxid"},
    {500, 480, "Metall"},
};

void PaintScene(lk::Canvas& c, const lk::Form& f, int boxWidth, int boxHeight)
{
    const lk::Scaling s = lk::ScalingOf(f);
    c.Brush.Style = lk::bsSolid;
    c.Pen.Mode = lk::pmCopy;
    c.Pen.Style = lk::psSolid;
    c.Pen.Width = 1;

    // The section: mounting material, metal, its oxide layer, the interior
    // below. Their outline keeps the pen colour the canvas has: black before
    // the first run, red once the ticks have drawn.
    c.Brush.Color = lk::clBlue;
    c.Rectangle(f.sx(220), f.sy(450), f.sx(780), f.sy(500));
    c.Brush.Color = lk::hex(0x808080);
    c.Rectangle(f.sx(390), f.sy(450), f.sx(610), f.sy(480));
    c.Brush.Color = lk::clBlack;
    c.Rectangle(f.sx(390), f.sy(450), f.sx(410), f.sy(480));
    c.Brush.Color = lk::hex(0x5504FA);
    c.Rectangle(0, f.sy(500), boxWidth, boxHeight);

    // The objective's pole piece and the column's end.
    c.Brush.Color = lk::clSilver;
    c.Polygon(lk::Scaled(kPolePiece, s));
    c.Rectangle(f.sx(300), f.sy(2), f.sx(500), f.sy(30));

    // The ring detector in section, red.
    c.Brush.Color = lk::clRed;
    c.Pen.Color = lk::clRed;
    c.Rectangle(f.sx(260), 0, f.sx(540), f.sy(10));
    c.Rectangle(f.sx(260), 0, f.sx(279), f.sy(50));
    c.Rectangle(f.sx(521), 0, f.sx(540), f.sy(50));

    // Labels; the brush stays clear, so the ticks draw the electrons as rings.
    c.Pen.Color = lk::clBlack;
    c.Brush.Style = lk::bsClear;
    c.Font.Height = f.sx(16);
    c.Font.Color = lk::clRed;
    c.TextOut(f.sx(100), f.sy(20), "BSE-Detektor");
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kSectionLabels, s);
}

constexpr DetectorScene kScene{450, -470, false, kElectrons, kTickLabels, PaintScene};

} // namespace

TFormREMBSE::TFormREMBSE()
    : DetectorSweepWindow("TFormREMBSE", "Rückstreuelektronendetektor (schematisch)", kScene, kItems)
{
}

} // namespace metallography
