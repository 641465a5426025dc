// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMSE.h"

namespace metallography {

namespace {

// The secondary electrons: 1 to 15 leave the surface as the beam sweeps
// right, 16 to 29 as it sweeps back; all fly up and to the left.
constexpr SweepElectron kElectrons[] = {
    {300, false, {300, 500}, {-10, -20}}, {330, false, {330, 500}, {-10, -20}},
    {360, false, {360, 500}, {-10, -20}}, {370, false, {370, 490}, {-10, -20}},
    {375, false, {375, 485}, {-10, -20}}, {380, false, {380, 480}, {-12, -18}},
    {390, false, {390, 480}, {-14, -17}}, {397, false, {397, 475}, {-13, -17}},
    {405, false, {405, 475}, {-13, -16}}, {420, false, {420, 475}, {-15, -15}},
    {450, false, {450, 475}, {-15, -15}}, {470, false, {470, 470}, {-15, -15}},
    {480, false, {480, 470}, {-15, -15}}, {490, false, {490, 465}, {-15, -15}},
    {500, false, {500, 465}, {-15, -15}},
    {490, true, {490, 465}, {-15, -15}},  {480, true, {480, 470}, {-15, -15}},
    {470, true, {470, 470}, {-15, -15}},  {450, true, {450, 475}, {-15, -15}},
    {420, true, {420, 475}, {-15, -15}},  {405, true, {405, 475}, {-13, -16}},
    {397, true, {397, 475}, {-13, -17}},  {390, true, {392, 480}, {-14, -17}},
    {380, true, {385, 480}, {-18, -20}},  {375, true, {375, 485}, {-15, -20}},
    {370, true, {370, 490}, {-15, -22}},  {360, true, {360, 500}, {-15, -30}},
    {350, true, {350, 500}, {-20, -35}},  {330, true, {330, 500}, {-30, -54}},
};

constexpr lk::PlacedText kTickLabels[] = {
    {500, 40, "Primärelektronenstrahl"},
    {10, 340, "Sekundärelektronen"},
    {10, 370, "aus der Probenoberfläche"},
    {10, 400, "maximale Tiefe ca. 5 nm"},
};

// The objective's pole piece and the rough fracture surface (design units).
constexpr lk::Point kPolePiece[] = {{300, 30}, {500, 30}, {420, 85}, {380, 85}};
constexpr lk::Point kSurface[] = {{0, 500},   {800, 500}, {750, 488}, {700, 460}, {650, 462}, {600, 466},
                                  {550, 450}, {500, 452}, {450, 465}, {400, 466}, {350, 490}, {300, 488},
                                  {250, 492}, {200, 476}, {150, 470}, {100, 467}, {0, 500}};

void PaintScene(lk::Canvas& c, const lk::Form& f, int boxWidth, int boxHeight)
{
    const lk::Scaling s = lk::ScalingOf(f);
    c.Brush.Style = lk::bsSolid;
    c.Pen.Width = 1;
    c.Pen.Mode = lk::pmCopy;
    c.Font.Name = "MS Sans Serif";

    // The specimen's interior below the surface.
    c.Pen.Color = lk::hex(0x010000);
    c.Brush.Color = lk::hex(0x5504FA);
    c.Rectangle(0, f.sy(500), boxWidth, boxHeight);

    // The objective's pole piece and the column's end.
    c.Brush.Color = lk::clSilver;
    c.Polygon(lk::Scaled(kPolePiece, s));
    c.Rectangle(f.sx(300), f.sy(2), f.sx(500), f.sy(30));

    // The detector in blue with its white collector window.
    c.Brush.Color = lk::clBlue;
    c.Pen.Color = lk::clBlue;
    c.Rectangle(0, 0, f.sx(220), f.sy(200));
    c.Ellipse(f.sx(80), f.sy(90), f.sx(230), f.sy(240));
    c.Brush.Color = lk::clWhite;
    c.Pen.Color = lk::clWhite;
    c.Ellipse(f.sx(90), f.sy(100), f.sx(220), f.sy(230));

    // The rough fracture surface, grey with a white edge.
    c.Brush.Color = lk::hex(0x808080);
    c.Polygon(lk::Scaled(kSurface, s));

    // Labels; the brush stays clear, so the ticks draw the electrons as rings.
    c.Pen.Color = lk::clBlack;
    c.Brush.Style = lk::bsClear;
    c.Font.Height = f.sx(18);
    c.Font.Color = lk::clWhite;
    c.TextOut(f.sx(40), f.sy(20), "SE-Detektor");
    c.Font.Color = lk::clBlack;
    c.TextOut(f.sx(600), f.sy(420), "Bruchfläche");
}

constexpr DetectorScene kScene{490, -300, true, kElectrons, kTickLabels, PaintScene};

} // namespace

TFormREMSE::TFormREMSE()
    : DetectorSweepWindow("TFormREMSE", "Sekundärelektronendetektor (schematisch)", kScene, kItems)
{
}

} // namespace metallography
