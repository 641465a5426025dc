#include "TFormInfo.h"

#include "common.h"

#include <utility>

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
    l.author = "Dr.-Ing. Autor der Lerneinheit";
    l.placeAndDate = "Werkstofflabor, im April 2003";
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", metallographyInfo())
{
    // The shared builder lays the window out; this program then sets its
    // credits at their own places on the panel.
    OnCreate = [this, build = std::move(OnCreate)] {
        build();
        FormCreate();
    };
}

void TFormInfo::FormCreate()
{
    // Thanks on the left in the upper half, author and place on the right below.
    LabelDank1.SetBounds(9, 98, LabelDank1.Width(), LabelDank1.Height());
    LabelDank2.SetBounds(9, 130, LabelDank2.Width(), LabelDank2.Height());
    LabelAutor.SetBounds(327, 190, LabelAutor.Width(), LabelAutor.Height());
    LabelOrt.SetBounds(335, 224, LabelOrt.Width(), LabelOrt.Height());
}

} // namespace metallography
