/*
 * Introductory text page on magnetic particle testing: creation colours and sizes the window and
 * places the paint box, and each repaint writes the fixed line table through the shared text page
 * painter.
 */
#include "TFormMagnet1.h"

namespace ndt {

namespace {
// Line tops in design units; a wider gap between two tops starts a new paragraph.
constexpr TextLine kLines[] = {
    {30, "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen und Rissen"},
    {70, "dicht unter der Oberfläche geeignet. Über die Tiefe eines Fehlers gibt es jedoch"},
    {110, "keine Auskunft."},
    {160, "Das Verfahren setzt einen magnetischen Fluss im Werkstück voraus und ist daher"},
    {200, "nur bei ferromagnetischen Werkstoffen anwendbar."},
    {250, "Es beruht darauf, dass Risse, Schlackeneinschlüsse, Hohlräume oder andere"},
    {290, "Werkstofffehler das Magnetfeld verdrängen."},
};
} // namespace

// Returns the same static table the paint handler draws.
std::span<const TextLine> TFormMagnet1::Lines() { return kLines; }

TFormMagnet1::TFormMagnet1() : lk::Form("TFormMagnet1")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormMagnet1::FormCreate()
{
    SetCaption("Allgemeines zur Magnetpulverprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    // Here the box is 400 design units high, against 440 on the penetrant page, while the last
    // line's top is at 290.
    PaintBoxHaupt.SetBounds(sx(20), sy(40), sx(750), sy(400));
    PaintBoxHaupt.SetFont(kTextPageFont);
}

void TFormMagnet1::PaintBoxHauptPaint() { PaintTextPage(*this, PaintBoxHaupt, kTextLeft, kLines); }

} // namespace ndt
