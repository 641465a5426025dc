// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormFarbe1.h"

namespace ndt {

namespace {
// Lines at their design left and top; a wider gap between two tops starts a new paragraph.
constexpr lk::PlacedText kLines[] = {
    {20, 40, "Das Farbeindringverfahren ist zur Lokalisierung von Oberflächenrissen geeignet,"},
    {20, 70, "die mit bloßem Auge nicht zu erkennen sind. Die Risse müssen dazu zur"},
    {20, 100, "Oberfläche hin offen sein."},
    {20, 140, "Es wird vor allem bei Metallen angewendet, eignet sich aber auch für andere"},
    {20, 170, "nichtporöse Werkstoffe wie Keramik oder Kunststoffe."},
    {20, 210, "Das Verfahren nutzt die Kapillarwirkung von Flüssigkeiten: Ein sehr dünnflüssiger"},
    {20, 240, "Farbstoff dringt tief in Spalten, Risse und Poren ein."},
    {20, 280, "Als Eindringmittel wird auch heißes Öl verwendet. Nach dem Reinigen der"},
    {20, 310, "Oberfläche tritt es aus den Rissen wieder aus und zeichnet sie auf einer"},
    {20, 340, "aufgetragenen Kreideschicht als dunkle Linien ab."},
};

// The window: its caption, its paint box and the lines.
constexpr Page kPage{"Allgemeines zum Farbeindringverfahren", {20, 40, 750, 440}, kLines};
} // namespace

std::span<const lk::PlacedText> TFormFarbe1::Lines() { return kLines; }

TFormFarbe1::TFormFarbe1() : TextPageWindow("TFormFarbe1", kPage) {}

} // namespace ndt
