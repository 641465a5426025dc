/*
 * Builds the introductory text page on non-destructive testing. A static table of twelve lines
 * with design tops, where a dashed entry's continuation starts with two blanks, is served by
 * Lines() and drawn by the paint handler through PaintTextPage. Creation sets the caption, colour,
 * frame, paint-box bounds and font.
 */
#include "TFormZFWP.h"

namespace ndt {

namespace {
// Line tops in design units; the second line of a dashed entry is indented by two blanks.
constexpr TextLine kLines[] = {
    {10, "Ziel der zerstörungsfreien Werkstoffprüfung ist die Erkennung von Fehlern an"},
    {40, "der Oberfläche oder im Inneren von Erzeugnissen der metallerzeugenden Industrie"},
    {70, "sowie an Werkstücken vor oder während ihres Einsatzes, ohne dass der Werkstoff"},
    {100, "dabei beschädigt wird."},
    {150, "Verfahren und deren Anwendung:"},
    {190, "- Kapillarverfahren (Farbeindringverfahren): Auffinden von Oberflächenrissen"},
    {230, "- Magnetische Verfahren: Nachweis von Rissen und Einschlüssen in oder dicht"},
    {260, "  unter der Oberfläche magnetisierbarer Werkstoffe"},
    {300, "- Röntgen- und Gammaprüfung: Auffinden von Schlackeneinschlüssen, Lunkern und"},
    {330, "  Seigerungen im Inneren des Werkstücks"},
    {370, "- Ultraschallprüfung: Ermittlung von Größe und Tiefenlage von Werkstofftrennungen"},
    {400, "  im Inneren des Werkstoffs"},
};
} // namespace

// A span over the static table; it stays valid for the whole program run.
std::span<const TextLine> TFormZFWP::Lines() { return kLines; }

TFormZFWP::TFormZFWP() : lk::Form("TFormZFWP")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormZFWP::FormCreate()
{
    SetCaption("Einleitung zur zerstörungsfreien Werkstoffprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    // Left and top are raw pixels, not passed through sx/sy, so only the width and height follow
    // the window's scale.
    PaintBoxHaupt.SetBounds(25, 20, sx(755), sy(460));
    PaintBoxHaupt.SetFont(kTextPageFont);
}

// Draws every line at design x 10 (kTextLeft) and its table top on each repaint.
void TFormZFWP::PaintBoxHauptPaint() { PaintTextPage(*this, PaintBoxHaupt, kTextLeft, kLines); }

} // namespace ndt
