#include "TFormInfo.h"

#include "lessonwindow.h"

#include <utility>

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
    l.author = "Dr.-Ing., Lehrstuhl für Werkstoffkunde";
    l.placeAndDate = "Deutschland, im April 2003";
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", mechanicalInfo())
{
    // After the common layout, the credits move to this program's places.
    OnCreate = [this, common = std::move(OnCreate)] {
        common();
        PlaceCredits();
    };
}

void TFormInfo::PlaceCredits()
{
    // The acknowledgement in two lines below the screen settings, the author
    // and the place and date further down on the right (panel coordinates).
    struct Place {
        lk::Label& label;
        int x, y;
    };
    const Place places[] = {
        {LabelDank1, 9, 98},
        {LabelDank2, 9, 130},
        {LabelAutor, 327, 190},
        {LabelOrt, 335, 224},
    };
    for (const Place& p : places)
        p.label.SetBounds(p.x, p.y, p.label.Width(), p.label.Height());
}

} // namespace mechanical
