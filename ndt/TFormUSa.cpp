/*
 * Builds a text page on ultrasonic testing. A constant table of lines with their design tops is
 * exposed through Lines() and handed by the paint handler to PaintTextPage. Creation sets the
 * caption, the green colour, the capped full-screen tool-window frame and the scaled paint-box
 * bounds and font.
 */
#include "TFormUSa.h"

namespace ndt {

namespace {
// Line tops in design units; a wider gap between two tops starts a new paragraph.
constexpr TextLine kLines[] = {
    {5, "Die Frequenz von Ultraschallwellen liegt oberhalb der menschlichen Hörschwelle"},
    {35, "(16 bis 20 kHz). Technisch genutzt werden Frequenzen von 0,5 bis 15 MHz."},
    {65, "Die Schallgeschwindigkeit hängt vom Werkstoff ab, in dem sich die Welle"},
    {95, "ausbreitet."},
    {135, "Ultraschallwellen werden an Fehlern, aber auch an der Oberfläche des Werkstücks"},
    {165, "reflektiert. Der Sender muss deshalb über ein Koppelmittel (Öl, Wasser) an die"},
    {195, "Werkstückoberfläche angekoppelt werden."},
    {235, "Ein Fehler ist nachweisbar, wenn seine Ausdehnung senkrecht zur Schallrichtung"},
    {265, "mindestens die Hälfte der Wellenlänge beträgt."},
    {305, "Beim Durchschallungsverfahren befinden sich Sender und Empfänger auf"},
    {335, "gegenüberliegenden Seiten des Werkstücks. Ein Fehler im Schallweg schwächt"},
    {365, "den Schall, der beim Empfänger ankommt."},
    {405, "In der Praxis ist das Impuls-Echo-Verfahren wichtiger: Ein einziger Prüfkopf"},
    {435, "wird abwechselnd als Sender und als Empfänger geschaltet. Er sendet kurze"},
    {465, "Schallimpulse aus und empfängt in den Pausen dazwischen deren Echos."},
};
} // namespace

// Returns a view of the static table, so callers see exactly the lines the paint handler draws,
// valid for the whole program run.
std::span<const TextLine> TFormUSa::Lines() { return kLines; }

TFormUSa::TFormUSa() : lk::Form("TFormUSa")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormUSa::FormCreate()
{
    SetCaption("Allgemeines zur Ultraschallprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    // The position and size pass through sx/sy, so the box follows the window's scale.
    PaintBoxHaupt.SetBounds(sx(20), sy(5), sx(755), sy(505));
    PaintBoxHaupt.SetFont(kTextPageFont);
}

// Each repaint draws every line at the design left kTextLeft and at its table top.
void TFormUSa::PaintBoxHauptPaint() { PaintTextPage(*this, PaintBoxHaupt, kTextLeft, kLines); }

} // namespace ndt
