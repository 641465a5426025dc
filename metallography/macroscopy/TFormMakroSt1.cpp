// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMakroSt1.h"

namespace metallography {

namespace {

// The caption beside the pictures, in pixels.
constexpr lk::PlacedText kLines[] = {
    {20, 20, "Untersuchungen an einem Rohr"},
    {20, 50, "aus einem unlegierten Stahl"},
    {20, 120, "Stereomikroskopische Aufnahme"},
    {20, 150, "eines Risswachstums an einer"},
    {20, 180, "Schadstelle des Rohres"},
    {20, 210, "(Bild rechts oben)."},
    {20, 260, "Die Innenseite des Rohres"},
    {20, 290, "zeigt eine rötliche Schicht"},
    {20, 320, "auf der Oberfläche, die auf"},
    {20, 350, "ein Korrosionsprodukt hinweist,"},
    {20, 380, "nämlich Eisenoxid"},
    {20, 410, "(Bild rechts unten)."},
};

} // namespace

// The page is the title plus the twelve caption lines. Unlike in TFormMakroCr1, no heading list is
// passed, so the shared heading line is not handed over here. A 70-pixel gap follows the two title
// lines, and a 50-pixel gap separates the paragraphs for the upper and lower picture.
TFormMakroSt1::TFormMakroSt1() : PicturePageWindow("TFormMakroSt1", {"Korrosion an einem unlegierten Stahl", kLines}) {}

} // namespace metallography
