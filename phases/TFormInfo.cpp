// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormInfo.h"

#include <array>

namespace phases {

namespace {
// The info window in a slightly lighter orange than the lessons, with a
// 720 x 320 panel.
lk::InfoLayout phasesInfo()
{
    lk::InfoLayout l;
    l.width = 760;
    l.height = 400;
    l.color = lk::hex(0xFF5E01);
    l.panelWidth = 720;
    l.panelHeight = 320;
    l.thanks1 = "Herzlichen Dank an die Leiterin und den Leiter des metallographischen Labors";
    l.thanks2 = "für die Bereitstellung digitaler Bilder";
    l.placeAndDate = "Deutschland, im April 2003";
    // The acknowledgement in two lines below the screen settings, the author
    // and the place and date further down on the right (panel coordinates).
    l.creditPlaces = std::array<lk::Point, 4>{{{9, 98}, {9, 130}, {327, 190}, {335, 224}}};
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", phasesInfo()) {}

} // namespace phases
