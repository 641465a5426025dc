// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormUSa.h"

namespace ndt {

namespace {
// Lines at their design left and top; a wider gap between two tops starts a new paragraph.
constexpr lk::PlacedText kLines[] = {
    {20, 5, "Die Frequenz von Ultraschallwellen liegt oberhalb der menschlichen Hörschwelle"},
    {20, 35, "(16 bis 20 kHz). Technisch genutzt werden Frequenzen von 0,5 bis 15 MHz."},
    {20, 65, "Die Schallgeschwindigkeit hängt vom Werkstoff ab, in dem sich die Welle"},
    {20, 95, "ausbreitet."},
    {20, 135, "Ultraschallwellen werden an Fehlern, aber auch an der Oberfläche des Werkstücks"},
    {20, 165, "reflektiert. Der Sender muss deshalb über ein Koppelmittel (Öl, Wasser) an die"},
    {20, 195, "Werkstückoberfläche angekoppelt werden."},
    {20, 235, "Ein Fehler ist nachweisbar, wenn seine Ausdehnung senkrecht zur Schallrichtung"},
    {20, 265, "mindestens die Hälfte der Wellenlänge beträgt."},
    {20, 305, "Beim Durchschallungsverfahren befinden sich Sender und Empfänger auf"},
    {20, 335, "gegenüberliegenden Seiten des Werkstücks. Ein Fehler im Schallweg schwächt"},
    {20, 365, "den Schall, der beim Empfänger ankommt."},
    {20, 405, "In der Praxis ist das Impuls-Echo-Verfahren wichtiger: Ein einziger Prüfkopf"},
    {20, 435, "wird abwechselnd als Sender und als Empfänger geschaltet. Er sendet kurze"},
    {20, 465, "Schallimpulse aus und empfängt in den Pausen dazwischen deren Echos."},
};

// The window: its caption, its paint box and the lines.
constexpr Page kPage{"Allgemeines zur Ultraschallprüfung", {20, 5, 755, 505}, kLines};
} // namespace

std::span<const lk::PlacedText> TFormUSa::Lines() { return kLines; }

TFormUSa::TFormUSa() : TextPageWindow("TFormUSa", kPage) {}

} // namespace ndt
