// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAllZudia.h"

namespace phases {

namespace {
// Left edge of the prose and of the indented lists.
constexpr int kMargin = 4, kIndent = 150;

// Each entry gives x, y and text. The black rows skip y 50 to 90 and 210 to 230, where the
// indented blue entries stand, so both lists read as one page in order of y. Sentences run across
// the lists: the black line at 20 breaks off after "über" and goes on in the blue entries at 50 to
// 90, and the line at 190 goes on at 210 and 230.
constexpr lk::PlacedText kBlack[] = {
    {kMargin, 20, "Zustandsschaubilder sind Gleichgewichtsdiagramme, die Aussagen über "},
    {kMargin, 120, "in Legierungen im thermodynamischen Gleichgewicht."},
    {kMargin, 170, "Für metallische Zweistoffsysteme (binäre Systeme) kommt man in der Regel"},
    {kMargin, 190, "mit den beiden Zustandsgrößen "},
    {kMargin, 250, "aus, da der Dampfzustand und damit der Druck nicht berücksichtigt werden muss."},
    {kMargin, 280, "In einem kartesischen Koordinatensystem werden auf der"},
    {kIndent, 300, "- Abzisse (Waagerechten) die Konzentration c"},
    {kIndent, 320, "- Ordinate (Senkrechten) die Temperatur T"},
    {kMargin, 340, "aufgetragen."},
    {kMargin, 380, "Durch unterscheidbare Linien wird das Schaubild in mehrere Zustandsfelder unterteilt,"},
    {kMargin, 400, "in denen jeweils ein einheitlicher Phasenaufbau vorliegt."},
};

// The first blue line repeats the opening words of the black line below it.
constexpr lk::PlacedText kBlue[] = {
    {kMargin, 20, "Zustandsschaubilder sind Gleichgewichtsdiagramme,"},
    {kIndent, 50, "- Aggregatzustände (fest, flüssig, gasförmig) "},
    {kIndent, 70, "- Anzahl der Phasen und Phasenveränderungen  "},
    {kIndent, 90, "- chemische Zusammensetzung"},
    {kIndent, 210, "- Konzentration c (Anteile der Komponenten A und B)"},
    {kIndent, 230, "- Temperatur T der Legierung"},
};
} // namespace

// The window name and title are passed to TextPageWindow together with both lists; the class adds
// nothing beyond this constructor.
TFormAllZudia::TFormAllZudia() : TextPageWindow("TFormAllZudia", "Allgemeines zu Zustandsschaubilder", kBlack, kBlue) {}

} // namespace phases
