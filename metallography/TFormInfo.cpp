// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormInfo.h"

#include "common.h"

#include <array>

namespace metallography {

namespace {
// The info window in the program's violet, with the thanks for the digital
// micrographs and the author's line.
lk::InfoLayout metallographyInfo()
{
    lk::InfoLayout l;
    l.width = 710;
    l.height = 400;
    l.color = clMetallo;
    l.panelWidth = 680;
    l.panelHeight = 320;
    l.thanks1 = "Herzlichen Dank dem Institut für Werkstofftechnik und seinem Professor";
    l.thanks2 = "an der Universität für die Bereitstellung digitaler Bilder";
    l.placeAndDate = "Werkstofflabor, im April 2003";
    // The acknowledgement in two lines below the screen settings, the author
    // and the place and date further down on the right (panel coordinates).
    l.creditPlaces = std::array<lk::Point, 4>{{{9, 98}, {9, 130}, {327, 190}, {335, 224}}};
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", metallographyInfo()) {}

} // namespace metallography
