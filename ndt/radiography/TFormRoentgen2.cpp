// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormRoentgen2.h"

namespace ndt {

namespace {
// Lines at their design left and top; a wider gap between two tops starts a new paragraph.
constexpr lk::PlacedText kLines[] = {
    {20, 30, "Röntgenstrahlen sind elektromagnetische Schwingungen, im Vergleich zum"},
    {20, 70, "sichtbaren Licht jedoch mit kürzerer Wellenlänge und höherer Energie."},
    {20, 120, "Sie entstehen, wenn Elektronen, die eine stromdurchflossene Wolframkathode"},
    {20, 160, "aussendet, durch eine Hochspannung beschleunigt werden und auf eine Anode"},
    {20, 200, "treffen, in der sie abgebremst werden."},
    {20, 250, "Röntgenstrahlen werden zur Durchstrahlung von Werkstoffen eingesetzt."},
    {20, 300, "In fehlerhaften Werkstücken werden die Strahlen unterschiedlich stark geschwächt:"},
    {20, 340, "Fehlstellen wie Poren oder Lunker schwächen die Strahlung weniger und zeichnen"},
    {20, 380, "sich deshalb auf einem Film als Bereiche stärkerer Schwärzung ab."},
};

// The window: its caption, its paint box and the lines.
constexpr Page kPage{"Allgemeines zur Röntgenprüfung", {25, 20, 755, 460, true}, kLines};
} // namespace

std::span<const lk::PlacedText> TFormRoentgen2::Lines() { return kLines; }

TFormRoentgen2::TFormRoentgen2() : TextPageWindow("TFormRoentgen2", kPage) {}

} // namespace ndt
