// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMakroCr1.h"

namespace metallography {

namespace {

// The caption beside the pictures, in pixels.
constexpr lk::PlacedText kLines[] = {
    {20, 35, "Untersuchungen an Blechen"},
    {20, 65, "aus einem ferritischen Chromstahl"},
    {20, 120, "Auf der Oberfläche der Bleche"},
    {20, 150, "hat sich eine braun-rötliche"},
    {20, 180, "Schicht gebildet. Auf dieser"},
    {20, 210, "Schicht liegt stellenweise"},
    {20, 240, "ein grauer Belag"},
    {20, 270, "(Bild rechts oben)."},
    {20, 320, "Innerhalb dieser Schicht sind"},
    {20, 350, "poröse Stellen zu erkennen,"},
    {20, 380, "hier stärker vergrößert"},
    {20, 410, "(Bild rechts unten)."},
};

// The heading, its top in design units.
constexpr lk::PlacedText kHeading[] = {
    {20, 5, "Makroskopische Untersuchungen:"},
};

} // namespace

TFormMakroCr1::TFormMakroCr1()
    : PicturePageWindow("TFormMakroCr1", {"Belag auf einem ferritischen Chromstahl", kLines, kHeading})
{
}

} // namespace metallography
