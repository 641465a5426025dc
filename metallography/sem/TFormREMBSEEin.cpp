// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMBSEEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 30, "Lokale Unterschiede in der Probenzusammensetzung können unter Ausnutzung von"},
    {20, 60, "Rückstreuelektronen sichtbar gemacht werden."},
    {20, 120, "Mit steigender Ordnungszahl der Atome werden mehr Primärelektronen an den"},
    {20, 150, "Atomkernen abgelenkt und verlassen die Probe entgegen der Richtung des"},
    {20, 180, "Primärelektronenstrahls."},
    {20, 240, "Diese Elektronen werden mit einem Rückstreuelektronendetektor"},
    {20, 270, "(BSE-Detektor) registriert."},
    {20, 330, "Bereiche mit schweren Atomen erscheinen im Bild heller als Zonen mit"},
    {20, 360, "leichten Atomen."},
};

// A string literal, so the pointer stays valid for the program's whole run, whatever the page does
// with it; it goes first in the page's settings, ahead of the box and the lines.
constexpr const char* kCaption = "Rasterelektronenmikroskopie: Rückstreuelektronendetektor";

} // namespace

// The window name repeats the class name. The nine lines have tops from 30 to 360, spaced 30 apart
// within a sentence and 60 between sentences, so the gaps mark the four sentences.
TFormREMBSEEin::TFormREMBSEEin() : TextPageWindow("TFormREMBSEEin", {kCaption, {25, 20, 755, 450}, kLines}) {}

} // namespace metallography
