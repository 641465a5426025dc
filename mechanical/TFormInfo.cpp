// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormInfo.h"

#include "lessonwindow.h"

#include <array>

namespace mechanical {

namespace {
// The info window in the program's blue, with the usual 680 x 320 panel.
lk::InfoLayout mechanicalInfo()
{
    lk::InfoLayout l;
    l.width = 710;
    l.height = 400;
    l.color = kProgramBlue;
    l.panelWidth = 680;
    l.panelHeight = 320;
    l.thanks1 = "Herzlichen Dank dem Institut für Werkstofftechnik und seinem Lehrstuhlinhaber";
    l.thanks2 = "an der Universität für die Bereitstellung digitaler Bilder";
    l.placeAndDate = "Deutschland, im April 2003";
    // The acknowledgement in two lines below the screen settings, the author
    // and the place and date further down on the right (panel coordinates).
    l.creditPlaces = std::array<lk::Point, 4>{{{9, 98}, {9, 130}, {327, 190}, {335, 224}}};
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", mechanicalInfo()) {}

} // namespace mechanical
