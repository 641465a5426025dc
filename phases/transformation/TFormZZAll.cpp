// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZZAll.h"

namespace phases {

namespace {
// Left edge shared by every text line on the page, black, blue and red alike.
constexpr int kMargin = 10;

constexpr lk::PlacedText kBlack[] = {
    {kMargin, 15, "Die Zustandsschaubilder beschreiben Gleichgewichtsverhältnisse in Legierungen,"},
    {kMargin, 40, "z. B. im System Eisen-Kohlenstoff, die sich nur bei sehr langsamen Temperatur-"},
    {kMargin, 65, "änderungen einstellen. Bei der technischen Wärmebehandlung treten dagegen rasche"},
    {kMargin, 90, "Temperaturänderungen auf. Da die Diffusion der Elemente zeitabhängig ist, hat die"},
    {kMargin, 115, "Erwärmungs- bzw. Abkühlgeschwindigkeit einen erheblichen Einfluss auf den"},
    {kMargin, 140, "kristallinen Zustand des metallischen Werkstoffs."},
    {kMargin, 165, "Die Zustandsschaubilder gelten deshalb für die Wärmebehandlungsverfahren nur bedingt,"},
    {kMargin, 190, "da sie Art und Zusammensetzung der Phasen während des Temperaturverlaufs nicht"},
    {kMargin, 215, "immer wiedergeben."},
    {kMargin, 240, "Man wählt daher eine andere Darstellung, die die Zeitabhängigkeit der Umwandlungen"},
    {kMargin, 265, "berücksichtigt."},
    {kMargin, 290, "Hierzu wendet man folgende Diagrammformen an: "},
};

// The two kinds of diagram (blue) and their two forms each (red), indented
// with blanks.
constexpr lk::PlacedText kBlue[] = {
    {kMargin, 320, "          - Erwärmung    ----->    Zeit-Temperatur-Austenitisierungsschaubilder (ZTA) "},
    {kMargin, 395, "          - Abkühlung     ----->    Zeit-Temperatur-Umwandlungsschaubilder (ZTU) "},
};
// Each blue line is followed by its two red forms: 345 and 370 under the blue line at 320, and 420
// and 445 under the one at 395. This keeps the 25 step, and the leading blanks do the indenting.
constexpr lk::PlacedText kRed[] = {
    {kMargin, 345, "                                                    a) bei kontinuierlicher Erwärmung"},
    {kMargin, 370, "                                                    b) bei isothermischer Austenitisierung"},
    {kMargin, 420, "                                                    a) bei kontinuierlicher Abkühlung"},
    {kMargin, 445, "                                                    b) bei isothermischen Zustandsänderungen"},
};
} // namespace

// The black and blue texts go to TextPageWindow as plain lists, while the red group is passed
// together with 770, 480 and kPageFont in one brace-initialised value.
TFormZZAll::TFormZZAll()
    : TextPageWindow("TFormZZAll", "Zeitabhängige Phasenänderungen / Grundlagen der Wärmebehandlung", kBlack, kBlue,
                     {770, 480, kPageFont, kRed})
{
}

} // namespace phases
