// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMagnet1.h"

namespace ndt {

namespace {
// Lines at their design left and top; a wider gap between two tops starts a new paragraph.
constexpr lk::PlacedText kLines[] = {
    {20, 30, "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen und Rissen"},
    {20, 70, "dicht unter der Oberfläche geeignet. Über die Tiefe eines Fehlers gibt es jedoch"},
    {20, 110, "keine Auskunft."},
    {20, 160, "Das Verfahren setzt einen magnetischen Fluss im Werkstück voraus und ist daher"},
    {20, 200, "nur bei ferromagnetischen Werkstoffen anwendbar."},
    {20, 250, "Es beruht darauf, dass Risse, Schlackeneinschlüsse, Hohlräume oder andere"},
    {20, 290, "Werkstofffehler das Magnetfeld verdrängen."},
};

// The window: its caption, its paint box and the lines.
constexpr Page kPage{"Allgemeines zur Magnetpulverprüfung", {20, 40, 750, 400}, kLines};
} // namespace

std::span<const lk::PlacedText> TFormMagnet1::Lines() { return kLines; }

TFormMagnet1::TFormMagnet1() : TextPageWindow("TFormMagnet1", kPage) {}

} // namespace ndt
