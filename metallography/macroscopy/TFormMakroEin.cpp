// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMakroEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 5, "Makroskopische Untersuchungen:"},
    {40, 30, "Ohne besondere Präparation lassen sich Bruchflächen aus der mechanischen"},
    {40, 55, "Werkstoffprüfung (z.B. Zugversuch, Kerbschlagbiegeversuch) oder aus"},
    {40, 80, "Schadensuntersuchungen mit dem Auge, mit der Lupe oder mit dem"},
    {40, 105, "Stereomikroskop nach der Art des Bruches (duktil oder spröde) beurteilen."},
    {40, 130, "Werkstofftrennungen wie Risse und Poren sind unter der Lupe oder dem"},
    {40, 155, "Stereomikroskop besser zu erkennen."},
    {40, 180, "An geschliffenen, polierten und geätzten Proben lassen sich Bereiche mit"},
    {40, 205, "unterschiedlichem Gefüge (z.B. Schweißnähte) deutlicher erfassen und"},
    {40, 230, "vermessen; Fehler wie Risse oder Poren können so einem Gefügebereich"},
    {40, 255, "zugeordnet werden."},
    {40, 280, "Bei Schadensuntersuchungen zeigt die makroskopische Betrachtung von"},
    {40, 305, "Oberflächen oft nur, ob Verschleiß oder Korrosion vorliegt."},
    {40, 330, "Sofern nicht charakteristische Merkmale eindeutig auf einen"},
    {40, 355, "Schadensmechanismus hinweisen, sind weitere Untersuchungen notwendig:"},
    {40, 380, "neben der Lichtmikroskopie vor allem die Rasterelektronenmikroskopie"},
    {40, 405, "mit Mikrobereichsanalyse."},
};

// The window title is a short name for the page. The heading on the page itself, its first line,
// is the shared "Makroskopische Untersuchungen:".
constexpr const char* kCaption = "Einleitung zur Makroskopie";

} // namespace

// The layout numbers start at 30, 30 here, against 30, 20 on TFormMakroAuf. The lines sit closer
// than on the other text pages, 25 units apart, to fit seventeen of them between tops 5 and 405.
// Only the heading sits at left 20; the body is indented to 40 pixels.
TFormMakroEin::TFormMakroEin() : TextPageWindow("TFormMakroEin", {kCaption, {30, 30, 750, 450}, kLines}) {}

} // namespace metallography
