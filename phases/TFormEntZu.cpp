/*
 * Draws one fixed page of text on the formation of phase diagrams by thermal analysis: black prose
 * lines and three blue lines, each at fixed coordinates inside a paint box. On creation the form
 * runs the shared lesson-window setup and gives the box the page font. Each paint of the form
 * centres the 770 x 460 box. The box's own paint hands both tables to PaintTextPage, so moving
 * text means editing only the tables.
 */
#include "TFormEntZu.h"

#include "lessonwindow.h"

namespace phases {

namespace {
// Left edge of the prose and of the explanations under the two list entries.
constexpr int kMargin = 30, kIndent = 50;

// Each entry is x, y and text in paint-box pixels. Lines of one paragraph step by 20 in y, and the
// gaps at 125 and 220 are left for the two blue list headings.
constexpr PageLine kBlack[] = {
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

// The first entry sits 27 pixels right of the margin at y = 20, so it lands in the blank gap after
// "Die" on the black line of the same height.
constexpr PageLine kBlue[] = {
    {kMargin + 27, 20, "thermische Analyse "},
    {kMargin, 125, "- Haltepunkte"},
    {kMargin, 220, "- Knickpunkte"},
};
} // namespace

std::span<const PageLine> TFormEntZu::BlackLines() { return kBlack; }
std::span<const PageLine> TFormEntZu::BlueLines() { return kBlue; }

TFormEntZu::TFormEntZu() : lk::Form("TFormEntZu")
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    PaintBoxText.OnPaint = [this] { PaintBoxTextPaint(); };
}

void TFormEntZu::FormCreate()
{
    SetUpLessonWindow(*this, "Entstehung von Zustandsschaubildern");
    PaintBoxText.SetFont(kPageFont);
}

void TFormEntZu::FormPaint()
{
    SetAutoScroll(false);
    // Centres the box, with the extra 50 lifting it by 25 pixels. On a 1024 x 768 form this gives
    // x = (1024 - 770) / 2 = 127 and y = (768 - 460 - 50) / 2 = 129.
    PaintBoxText.SetBounds(lk::div(Width() - 770, 2), lk::div(Height() - 460 - 50, 2), 770, 460);
}

// Both tables are passed whole, so every repaint redraws the complete page.
void TFormEntZu::PaintBoxTextPaint() { PaintTextPage(PaintBoxText, kBlack, kBlue); }

} // namespace phases
