// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormHaerten.h"

namespace phases {

namespace {

using namespace process;

// The title at row 10, then the quote from row 50 in steps of 20 rows, all at x 7.
constexpr lk::PlacedText kDefinition[] = {
    {7, 10, "Härten: Definition nach DIN EN 10052"},
    {7, 50, "\"Austenitisieren und Abkühlen unter Bedingungen,"},
    {7, 70, " die eine Härtezunahme durch Bildung von Martensit"},
    {7, 90, " und gegebenenfalls Bainit bewirken.\""},
};

// Every line starts with two spaces, and the last is blank, leaving space under the text.
constexpr const char* kErlaeuterung[] = {
    "  Die Umwandlungshärtung ist nur bei Werkstoffen möglich, die eine ",
    "  Gamma/Alpha-Umwandlung durchlaufen. Gut geeignet sind unlegierte",
    "  Stähle mit mindestens 0.2 % Kohlenstoff. Bei schneller Abkühlung",
    "  kann der im Austenit (Gamma-Eisen) gelöste Kohlenstoff nicht",
    "  diffundieren; er bleibt in einem verspannten Ferritgitter",
    "  zwangsgelöst (Martensit).",
    "  Stähle mit weniger als 0.2 % Kohlenstoff müssen extrem schnell",
    "  abgekühlt werden, damit Martensit entsteht; dieser Martensit ist",
    "  wegen seines geringen Kohlenstoffgehalts nicht sehr hart.",
    "  Nach dem Abschreckmittel unterscheidet man Wasser-, Öl- und",
    "  Lufthärtung.",
    "  Das Bild zeigt die Prozessführung für einen unlegierten Stahl",
    "  mit 0.45 % Kohlenstoff, der üblicherweise in Wasser",
    "  abgeschreckt wird.",
    "  ",
};

// Hardening quenches with an empty cooling event list, so the cooling adds no pictures from this
// table; pictureCount 13 gives indices 0 to 12 in the named image list, and ztu passes the
// header's command names so the ZTU item and timer are ZTUWasserabkuehlung and Timer600.
constexpr Treatment kHaerten{
    .caption = "Schematische Prozessführung beim Härten",
    .processCaption = "&Austenitisierung und schnelle Abkühlung",
    .ztu = TFormHaerten::kZtu,
    .layout = {333, 170, 600, 700, 428, 170, lk::ssBoth},
    .definition = kDefinition,
    .explanation = kErlaeuterung,
    .pictureList = "TFormHaerten.ImageListGef",
    .pictureCount = 13,
    .holdBox = {42, 46, 260, 100},
    .coolingEvents = {},
    .cooling = Cooling::Quench,
};

} // namespace

// Everything this window shows comes from kHaerten through HeatTreatWindow.
TFormHaerten::TFormHaerten() : HeatTreatWindow("TFormHaerten", kHaerten) {}

} // namespace phases
