/*
 * Shows a text page on phase diagrams from two static tables of positioned lines, black prose and
 * blue lines, which PaintTextPage draws into a fixed 770 x 460 paint box each time the box paints.
 * Creation sets up the window and the box's font. Every form paint centres the box again, so the
 * page follows the window's size.
 */
#include "TFormAllZudia.h"

#include "lessonwindow.h"

namespace phases {

namespace {
// Left edge of the prose and of the indented lists.
constexpr int kMargin = 4, kIndent = 150;

// Each entry is x, y and text on the paint box; the gaps in y, such as 20 to 120 and 190 to 250,
// leave room for the blue lines at 50 to 90 and 210 to 230.
constexpr PageLine kBlack[] = {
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
constexpr PageLine kBlue[] = {
    {kMargin, 20, "Zustandsschaubilder sind Gleichgewichtsdiagramme,"},
    {kIndent, 50, "- Aggregatzustände (fest, flüssig, gasförmig) "},
    {kIndent, 70, "- Anzahl der Phasen und Phasenveränderungen  "},
    {kIndent, 90, "- chemische Zusammensetzung"},
    {kIndent, 210, "- Konzentration c (Anteile der Komponenten A und B)"},
    {kIndent, 230, "- Temperatur T der Legierung"},
};
} // namespace

std::span<const PageLine> TFormAllZudia::BlackLines() { return kBlack; }
std::span<const PageLine> TFormAllZudia::BlueLines() { return kBlue; }

TFormAllZudia::TFormAllZudia() : lk::Form("TFormAllZudia")
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    PaintBoxText.OnPaint = [this] { PaintBoxTextPaint(); };
}

void TFormAllZudia::FormCreate()
{
    SetUpLessonWindow(*this, "Allgemeines zu Zustandsschaubilder");
    PaintBoxText.SetFont(kPageFont);
}

void TFormAllZudia::FormPaint()
{
    SetAutoScroll(false);
    // Centres the box, taking 50 more pixels off the height; a 1000 x 700 window gives left (1000
    // - 770) / 2 = 115 and top (700 - 460 - 50) / 2 = 95.
    PaintBoxText.SetBounds(lk::div(Width() - 770, 2), lk::div(Height() - 460 - 50, 2), 770, 460);
}

void TFormAllZudia::PaintBoxTextPaint()
{
    PaintTextPage(PaintBoxText, kBlack, kBlue);
}

} // namespace phases
