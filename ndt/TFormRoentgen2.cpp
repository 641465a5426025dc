/*
 * Introductory text page on radiographic testing: creation colours and sizes the window and places
 * the paint box, and each repaint writes the fixed line table through the shared text page
 * painter.
 */
#include "TFormRoentgen2.h"

namespace ndt {

namespace {
// Line tops in design units; a wider gap between two tops starts a new paragraph.
constexpr TextLine kLines[] = {
    {30, "Röntgenstrahlen sind elektromagnetische Schwingungen, im Vergleich zum"},
    {70, "sichtbaren Licht jedoch mit kürzerer Wellenlänge und höherer Energie."},
    {120, "Sie entstehen, wenn Elektronen, die eine stromdurchflossene Wolframkathode"},
    {160, "aussendet, durch eine Hochspannung beschleunigt werden und auf eine Anode"},
    {200, "treffen, in der sie abgebremst werden."},
    {250, "Röntgenstrahlen werden zur Durchstrahlung von Werkstoffen eingesetzt."},
    {300, "In fehlerhaften Werkstücken werden die Strahlen unterschiedlich stark geschwächt:"},
    {340, "Fehlstellen wie Poren oder Lunker schwächen die Strahlung weniger und zeichnen"},
    {380, "sich deshalb auf einem Film als Bereiche stärkerer Schwärzung ab."},
};
} // namespace

std::span<const TextLine> TFormRoentgen2::Lines() { return kLines; }

TFormRoentgen2::TFormRoentgen2() : lk::Form("TFormRoentgen2")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormRoentgen2::FormCreate()
{
    SetCaption("Allgemeines zur Röntgenprüfung");
    SetColor(lk::hex(0x00AA00));
    SizeCappedFullScreen();
    SetBorder(lk::fbToolWindow);
    // Unlike the penetrant and magnetic pages, the corner stays at 25, 20 pixels on every screen
    // and only the size scales.
    PaintBoxHaupt.SetBounds(25, 20, sx(755), sy(460));
    PaintBoxHaupt.SetFont(kTextPageFont);
}

// All nine lines, tops 30 to 380, are written again in one pass on every repaint.
void TFormRoentgen2::PaintBoxHauptPaint() { PaintTextPage(*this, PaintBoxHaupt, kTextLeft, kLines); }

} // namespace ndt
