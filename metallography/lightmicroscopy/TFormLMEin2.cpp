// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLMEin2.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 10, "Lichtmikroskopie: Grenzen der Lichtmikroskopie"},
    {20, 50, "Für viele Untersuchungen reicht die Lichtmikroskopie aus. Ihr"},
    {20, 80, "Auflösungsvermögen in der Probenebene ist jedoch durch die Wellenlänge"},
    {20, 110, "des Lichtes begrenzt und liegt bei etwa 0,0002 mm (siehe"},
    {20, 140, "Wellenlängenbereiche in der Mikroskopie)."},
    {20, 170, "Zwei Punkte, die weniger als 0,0002 mm voneinander entfernt sind,"},
    {20, 200, "erscheinen im Lichtmikroskop als ein Punkt."},
    {20, 230, "Dies und die geringe Schärfentiefe, die bei 1000-facher Vergrößerung nur"},
    {20, 260, "etwa 0,0005 mm beträgt, begrenzen den Einsatz des Lichtmikroskops bei"},
    {20, 290, "metallographischen Untersuchungen."},
    {20, 320, "Bruchflächen lassen sich daher mit dem Lichtmikroskop nicht betrachten."},
    {20, 350, "Hierfür ist das Rasterelektronenmikroskop am besten geeignet, dessen"},
    {20, 380, "Schärfentiefe um ein Vielfaches größer ist."},
};

// This is again identical to the text of the first line, at top 10, so both must be kept in step
// when the heading changes.
constexpr const char* kCaption = "Lichtmikroskopie: Grenzen der Lichtmikroskopie";

} // namespace

// Differs from TFormLMEin only in the lines and in the last layout number, 460 instead of 480. Its
// thirteen lines keep a steady 30-unit spacing from 50 to 380 with no wider gaps, so the text
// under the heading reads as one paragraph.
TFormLMEin2::TFormLMEin2() : TextPageWindow("TFormLMEin2", {kCaption, {25, 20, 755, 460}, kLines}) {}

} // namespace metallography
