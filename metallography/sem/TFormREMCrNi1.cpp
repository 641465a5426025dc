// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMCrNi1.h"

namespace metallography {

namespace {

// The explanation beside the pictures, in pixels: eleven lines on the BSE
// picture, then two on the SE picture.
constexpr lk::PlacedText kLines[] = {
    {7, 30, "Die rasterelektronenmikroskopische "},
    {7, 60, "Aufnahme oben rechts zeigt das"},
    {7, 90, "Gefüge eines X6 CrNiMoTi 17.12,"},
    {7, 120, "aufgenommen mit dem BSE-Detektor."},
    {7, 150, "Neben den Körnern des Austenits sieht"},
    {7, 180, "man den in Zeilen verlaufenden"},
    {7, 210, "Delta-Ferrit und einen inhomogenen"},
    {7, 240, "Einschluss. Er besteht aus Elementen"},
    {7, 270, "mit niedrigerer Ordnungszahl als die"},
    {7, 300, "metallische Matrix und erscheint"},
    {7, 330, "deshalb dunkel."},
    {7, 370, "Die Aufnahme unten rechts entstand mit"},
    {7, 400, "dem SE-Detektor an der gleichen Probe"},
};

} // namespace

TFormREMCrNi1::TFormREMCrNi1() : PicturePageWindow("TFormREMCrNi1", {"Austenitischer Chrom-Nickel-Stahl", kLines}) {}

} // namespace metallography
