// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormInfo.h"

#include "lessonwindow.h"

namespace ndt {

namespace {
// The info window in the program's green, with a panel lower than in the other programs.
lk::InfoLayout ndtInfo()
{
    lk::InfoLayout l;
    l.width = 710;
    l.height = 400;
    l.color = kLessonGreen;
    l.panelWidth = 680;
    l.panelHeight = 220;
    return l;
}
} // namespace

TFormInfo::TFormInfo() : lk::InfoForm("TFormInfo", ndtInfo()) {}

} // namespace ndt
