/*
 * Introductory text page on dye penetrant testing: the creation handler colours and sizes the
 * window and places the paint box, and each repaint of the box writes the fixed line table through
 * the shared text page painter.
 */
#include "TFormFarbe1.h"

namespace ndt {

namespace {
// Line tops in design units; a wider gap between two tops starts a new paragraph.
constexpr TextLine kLines[] = {
    {40, "Das Farbeindringverfahren ist zur Lokalisierung von Oberflächenrissen geeignet,"},
    {70, "die mit bloßem Auge nicht zu erkennen sind. Die Risse müssen dazu zur"},
    {100, "Oberfläche hin offen sein."},
    {140, "Es wird vor allem bei Metallen angewendet, eignet sich aber auch für andere"},
    {170, "nichtporöse Werkstoffe wie Keramik oder Kunststoffe."},
    {210, "Das Verfahren nutzt die Kapillarwirkung von Flüssigkeiten: Ein sehr dünnflüssiger"},
    {240, "Farbstoff dringt tief in Spalten, Risse und Poren ein."},
    {280, "Als Eindringmittel wird auch heißes Öl verwendet. Nach dem Reinigen der"},
    {310, "Oberfläche tritt es aus den Rissen wieder aus und zeichnet sie auf einer"},
    {340, "aufgetragenen Kreideschicht als dunkle Linien ab."},
};
} // namespace

// Hands out the same static table the painter draws, so callers get exactly the lines shown on
// screen.
std::span<const TextLine> TFormFarbe1::Lines() { return kLines; }

TFormFarbe1::TFormFarbe1() : lk::Form("TFormFarbe1")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormFarbe1::FormCreate()
{
    SetCaption("Allgemeines zum Farbeindringverfahren");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    // Corner and size both go through sx and sy here, unlike the pages that keep their corner in
    // fixed pixels.
    PaintBoxHaupt.SetBounds(sx(20), sy(40), sx(750), sy(440));
    PaintBoxHaupt.SetFont(kTextPageFont);
}

void TFormFarbe1::PaintBoxHauptPaint() { PaintTextPage(*this, PaintBoxHaupt, kTextLeft, kLines); }

} // namespace ndt
