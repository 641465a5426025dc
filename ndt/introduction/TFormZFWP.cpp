// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZFWP.h"

namespace ndt {

namespace {
// Lines at their design left and top; the second line of a dashed entry is indented by two blanks.
constexpr lk::PlacedText kLines[] = {
    {10, 10, "Ziel der zerstörungsfreien Werkstoffprüfung ist die Erkennung von Fehlern an"},
    {10, 40, "der Oberfläche oder im Inneren von Erzeugnissen der metallerzeugenden Industrie"},
    {10, 70, "sowie an Werkstücken vor oder während ihres Einsatzes, ohne dass der Werkstoff"},
    {10, 100, "dabei beschädigt wird."},
    {10, 150, "Verfahren und deren Anwendung:"},
    {10, 190, "- Kapillarverfahren (Farbeindringverfahren): Auffinden von Oberflächenrissen"},
    {10, 230, "- Magnetische Verfahren: Nachweis von Rissen und Einschlüssen in oder dicht"},
    {10, 260, "  unter der Oberfläche magnetisierbarer Werkstoffe"},
    {10, 300, "- Röntgen- und Gammaprüfung: Auffinden von Schlackeneinschlüssen, Lunkern und"},
    {10, 330, "  Seigerungen im Inneren des Werkstücks"},
    {10, 370, "- Ultraschallprüfung: Ermittlung von Größe und Tiefenlage von Werkstofftrennungen"},
    {10, 400, "  im Inneren des Werkstoffs"},
};

// The window: its caption, its paint box and the lines.
constexpr Page kPage{"Einleitung zur zerstörungsfreien Werkstoffprüfung", {25, 20, 755, 460, true}, kLines};
} // namespace

std::span<const lk::PlacedText> TFormZFWP::Lines() { return kLines; }

TFormZFWP::TFormZFWP() : TextPageWindow("TFormZFWP", kPage) {}

} // namespace ndt
