// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLMCrNi1.h"

namespace metallography {

namespace {

// The caption beside the pictures, in pixels.
constexpr lk::PlacedText kLines[] = {
    {7, 20, "Austenitischer Stahl X10 CrNi 17.7"},
    {7, 60, "Das Gefüge des Stahls"},
    {7, 90, "X10 CrNi 17.7 (Bild rechts oben)"},
    {7, 120, "zeigt charakteristische"},
    {7, 150, "Austenitkörner. In den Körnern"},
    {7, 180, "ist etwas Martensit zu erkennen,"},
    {7, 210, "der durch eine Verformung des"},
    {7, 240, "Werkstoffs entstanden ist."},
    {7, 280, "Derselbe Stahl nach dem Betrieb"},
    {7, 310, "in einer mit Methan angereicherten"},
    {7, 340, "Atmosphäre bei 1000 °C"},
    {7, 370, "(Bild rechts unten)."},
    {7, 400, "Durch die Aufkohlung haben sich"},
    {7, 430, "an den Austenitkorngrenzen"},
    {7, 460, "Chromkarbide gebildet."},
};

} // namespace

// Hands the base the window's name and a page of title plus caption lines. Unlike TFormMakroCr1,
// no separate heading list is passed, so the steel's name is the first caption line itself. Steps
// of 40 pixels, one after that line and one between 240 and 280, set the two paragraphs off from
// the usual 30-pixel line spacing.
TFormLMCrNi1::TFormLMCrNi1() : PicturePageWindow("TFormLMCrNi1", {"Austenitischer Chrom-Nickel-Stahl", kLines}) {}

} // namespace metallography
