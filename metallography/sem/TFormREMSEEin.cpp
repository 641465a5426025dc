// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMSEEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 30, "Für die Abbildung der Topographie, z.B. Bruchflächen, sind besonders die"},
    {20, 60, "niederenergetischen Sekundärelektronen geeignet. Sie werden aus der"},
    {20, 90, "unmittelbaren Probenoberfläche freigesetzt und von einem speziellen"},
    {20, 120, "Detektor (SE-Detektor) abgesaugt."},
    {20, 160, "Ihre Anzahl hängt von der Neigung der Oberfläche zum Primärelektronen-"},
    {20, 190, "strahl ab und nimmt mit der Neigung zu."},
    {20, 220, "Geneigte Flächen erscheinen deshalb heller als waagerecht liegende"},
    {20, 250, "Flächen, auf die der Primärstrahl senkrecht trifft."},
    {20, 280, "Kanten und Spitzen, aus denen besonders viele Sekundärelektronen"},
    {20, 310, "austreten, erscheinen sehr hell."},
    {20, 350, "Durch die asymmetrische Anordnung des Detektors entstehen zusätzlich"},
    {20, 380, "Schatteneffekte, die den räumlichen Eindruck des Bildes verstärken."},
};

// A string literal, so the pointer keeps pointing at valid text for as long as the program runs;
// it leads the page's settings, followed by the box {25, 20, 755, 450} and the twelve lines.
constexpr const char* kCaption = "Rasterelektronenmikroskopie: Sekundärelektronendetektor";

} // namespace

// The window name repeats the class name. The twelve lines step by 30, except for gaps of 40 after
// the top 120 and after 310. Those two gaps split the text into three blocks: what secondary
// electrons are, how brightness follows the surface's slope, and where the shadows come from.
TFormREMSEEin::TFormREMSEEin() : TextPageWindow("TFormREMSEEin", {kCaption, {25, 20, 755, 450}, kLines}) {}

} // namespace metallography
