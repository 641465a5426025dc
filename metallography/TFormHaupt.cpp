// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormHaupt.h"

#include "TFormInfo.h"
#include "TFormMetallo.h"
#include "common.h"

namespace metallography {

TFormHaupt::TFormHaupt() : lk::Form("TFormHaupt")
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    lk::Opens<TFormMetallo>(bersicht1);
    lk::Opens<TFormInfo>(Info1);
}

void TFormHaupt::FormCreate()
{
    SetCaption("Untersuchungsverfahren in der Metallographie");
    SetColor(clMetallo);
    SizeUncappedFullScreen();
    const int W = lk::Screen::Width(), H = lk::Screen::Height();

    // The title panel, 700 x 350 pixels, centred horizontally and 50 pixels
    // above the middle of the screen, with the three title lines.
    Panel1.SetColor(clTableYellow);
    Panel1.SetBounds(lk::div(W - 700, 2), lk::div(H - (350 + 100), 2), 700, 350);
    const lk::Font title{"helvetica", 24, true, lk::clBlack};
    int top = 40;
    for (lk::Label* l : {&Label1, &Label2, &Label3}) {
        l->SetFont(title);
        l->SetParent(Panel1);
        l->SetBounds(70, top, l->Width(), l->Height());
        top += 100;
    }
}

void TFormHaupt::FormPaint()
{
    // Background gradient across the whole screen width. Below its last line
    // (y = 765) the window colour shows; the panel covers its middle.
    Canvas.Brush.Style = lk::bsClear;
    Canvas.Pen.Width = 3;
    for (int i = 1; i <= kGradientLines; ++i) {
        Canvas.Pen.Color = GradientColour(i);
        Canvas.MoveTo(0, kGradientPitch * i);
        Canvas.LineTo(lk::Screen::Width(), kGradientPitch * i);
    }
}

} // namespace metallography
