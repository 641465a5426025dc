// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLMEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 10, "Lichtmikroskopie: Möglichkeiten und Probenpräparation"},
    {20, 50, "Die Lichtmikroskopie gibt Auskunft über Art, Anteil, Größe und Verteilung"},
    {20, 80, "der Gefügebestandteile eines Werkstoffs und ist damit das wichtigste"},
    {20, 110, "Verfahren der metallographischen Gefügeuntersuchung."},
    {20, 160, "Wegen der geringen Schärfentiefe des Lichtmikroskops benötigen die Proben"},
    {20, 190, "optisch ebene Oberflächen. Nach der Probenentnahme werden sie deshalb"},
    {20, 220, "in aufeinander abgestimmten Stufen geschliffen und poliert."},
    {20, 250, "Bereits der polierte Schliff zeigt Werkstofftrennungen und Bestandteile"},
    {20, 280, "mit stark unterschiedlichem Reflexionsvermögen, z.B. nichtmetallische"},
    {20, 310, "Einschlüsse und Graphit."},
    {20, 360, "Um den Kontrast zu erhöhen, wird der polierte Schliff chemisch oder"},
    {20, 390, "elektrolytisch geätzt, vorwiegend als Korngrenzen- oder"},
    {20, 420, "Kornflächenätzung."},
};

// The window title is the same text as the page's first line at top 10. A change of wording has to
// be made in both places to keep them matching.
constexpr const char* kCaption = "Lichtmikroskopie: Möglichkeiten und Probenpräparation";

} // namespace

// The page joins the title, four layout numbers passed on as they stand, and the thirteen lines.
// Left edges are plain pixels, all 20, while tops are design units that scale with the window. On
// larger screens the lines therefore move further apart, but their left margin stays the same.
TFormLMEin::TFormLMEin() : TextPageWindow("TFormLMEin", {kCaption, {25, 20, 755, 480}, kLines}) {}

} // namespace metallography
