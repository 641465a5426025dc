// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEntZu.h"

namespace phases {

namespace {
// Left edge of the prose and of the explanations under the two list entries.
constexpr int kMargin = 30, kIndent = 50;

// Entries are ordered by y. Each block of explanation at kIndent starts 20 pixels below the blue
// heading it belongs to: 145 under the entry at 125, and 245 under the one at 220.
constexpr lk::PlacedText kBlack[] = {
    // 36 blanks after "Die" leave the gap for the blue "thermische Analyse ".
    {kMargin, 20,
     "Die                                    ist eine Möglichkeit, den Erstarrungstyp einer Zweistofflegierung "
     "zu bestimmen."},
    {kMargin, 45, "Dazu werden Abkühlungs- oder Erwärmungskurven der reinen Elemente und von Legierungen"},
    {kMargin, 65, "unterschiedlicher Konzentrationen von A und B über der Zeit t aufgenommen."},
    {kMargin, 95, "Die Temperatur-Zeit-Kurven zeigen charakteristische Unstetigkeiten:"},
    {kIndent, 145, "Die Temperatur bleibt konstant, bis die Phasenumwandlung abgeschlossen ist, da beim"},
    {kIndent, 165, "Abkühlen Wärme freigesetzt bzw. beim Erwärmen Wärme verbraucht wird. Haltepunkte sind"},
    {kIndent, 185, "kennzeichnend für reine Stoffe und eutektische Zusammensetzungen."},
    {kIndent, 245, "Sie begrenzen Temperaturbereiche, die vor allem bei Legierungen auftreten, in denen beim"},
    {kIndent, 265, "Abkühlen feste Bestandteile aus der Schmelze auskristallisieren bzw. sich beim Erwärmen"},
    {kIndent, 285, "wieder auflösen. Dabei wird ebenfalls Wärme freigesetzt bzw. gebunden."},
    {kMargin, 350, "In den folgenden Lerneinheiten wird zunächst die Konstruktion von zwei Grundtypen und"},
    {kMargin, 370, "danach die Darstellung mehrerer idealisierter \"Diagrammtypen\" grafisch behandelt."},
};

// The first entry starts at x 57, 27 pixels right of the margin, so it lands after "Die" inside
// the blanks of the black line at the same y. Changing kMargin moves both texts together, but
// changing the offset or the number of blanks shifts one text against the other.
constexpr lk::PlacedText kBlue[] = {
    {kMargin + 27, 20, "thermische Analyse "},
    {kMargin, 125, "- Haltepunkte"},
    {kMargin, 220, "- Knickpunkte"},
};
} // namespace

// Name and title are passed to TextPageWindow with both lists; nothing else is set up here.
TFormEntZu::TFormEntZu() : TextPageWindow("TFormEntZu", "Entstehung von Zustandsschaubildern", kBlack, kBlue) {}

} // namespace phases
