// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormStart.h"

#include "TFormInfo.h"
#include "TFormUeber.h"
#include "lessonwindow.h"

#include "lessonkit/assets.h"

namespace mechanical {

TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] { FormCreate(); };
    lk::Opens<TFormUeber>(bersicht1);
    lk::Opens<TFormInfo>(Info1);
}

void TFormStart::FormCreate()
{
    SetCaption("Mechanische Werkstoffprüfung");
    SetColor(kProgramBlue);
    SizeUncappedFullScreen();
    const int W = lk::Screen::Width(), H = lk::Screen::Height();

    // The title panel, 640 x 350 pixels, centred horizontally and 50 pixels
    // above the middle of the screen, the same size on every screen.
    Panel1.SetBevel(lk::bvSingle);
    Panel1.SetColor(kProgramBlue);
    Panel1.SetBounds(lk::div(W - 640, 2), lk::div(H - (350 + 100), 2), 640, 350);

    // The two title lines in boxes of 530 x 67, 25 pixels right of centred in the panel.
    const lk::Font titleFont{"helvetica", 24, true, lk::clBlack};
    int top = 90;
    for (lk::Label* label : {&Label1, &Label2}) {
        label->SetFont(titleFont);
        label->SetParent(Panel1);
        label->SetBounds(lk::div(640 - 530 + 50, 2), top, 530, 67);
        top += 90;
    }

    // The fracture picture fills what the screen leaves around a margin; it is
    // larger than its area on the supported screens, so its middle shows, unscaled.
    Image1.SetPicture(lk::LoadPicture("mechanical", "TFormStart.Image1"));
    Image1.SetCenter(true);
    const int imageWidth = ClientWidth() - 20;
    const int imageHeight = ClientHeight() - StatusBarHilfe.Height() - 70;
    Image1.SetBounds(lk::div(W - (imageWidth + 8), 2), lk::div(H - (imageHeight + 100), 2), imageWidth, imageHeight);
}

} // namespace mechanical
