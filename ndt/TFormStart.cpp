// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormStart.h"

#include "TFormInfo.h"
#include "introduction/TFormZFWP.h"
#include "lessonwindow.h"
#include "magnetic/TFormMagnet1.h"
#include "magnetic/TFormMagnet2.h"
#include "penetrant/TFormFarbe1.h"
#include "penetrant/TFormFarbe2.h"
#include "radiography/TFormRoentgen1.h"
#include "radiography/TFormRoentgen2.h"
#include "radiography/TFormRoentgenA.h"
#include "ultrasonic/TFormUS1.h"
#include "ultrasonic/TFormUS2.h"
#include "ultrasonic/TFormUS3.h"
#include "ultrasonic/TFormUSa.h"

namespace ndt {

TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    lk::Opens<TFormZFWP>(Einleitung1);
    lk::Opens<TFormRoentgen2>(Allgemeines1);
    lk::Opens<TFormRoentgenA>(Wellenlngenbereiche1);
    lk::Opens<TFormRoentgen1>(Durchstrahlungschematisch1);
    lk::Opens<TFormUSa>(Allgemeines2);
    lk::Opens<TFormUS1>(ImpulsEchoVerfahrenOhneFehler1);
    lk::Opens<TFormUS2>(ImpulsEchoVerfahrenOhneFehler2);
    lk::Opens<TFormUS3>(AbfahreneinerPrfplatte1);
    lk::Opens<TFormFarbe1>(Allgemeines3);
    lk::Opens<TFormFarbe2>(Durchfhrung1);
    lk::Opens<TFormMagnet1>(Allgemeines4);
    lk::Opens<TFormMagnet2>(Durchfhrung2);
    lk::Opens<TFormInfo>(Info1);
}

void TFormStart::FormCreate()
{
    SetCaption("Zerstörungsfreie Werkstoffprüfung");
    SetColor(lk::clBlack);
    SizeUncappedFullScreen();
    SetWindowState(lk::wsMaximized);
    const int W = lk::Screen::Width(), H = lk::Screen::Height();
    cx = lk::div(W, 2);
    cy = lk::div(H, 2) - 40;

    // The title panel, 640 x 350 pixels, centred horizontally and 50 pixels above the middle.
    Panel1.SetColor(kLessonGreen);
    Panel1.SetFont(lk::Font{"helvetica", 25, true, lk::clBlack});
    Panel1.SetCaption("Zerstörungsfreie Werkstoffprüfung");
    Panel1.SetBounds(lk::div(W - 640, 2), lk::div(H - 450, 2), 640, 350);

    StatusBar1.SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});
}

void TFormStart::FormPaint()
{
    // Background: 255 flat rings, eight times as wide as high, drawn outwards
    // from bright green (#00FF00) to almost black (#000100); each ring's
    // 10-pixel pen covers part of the one inside it.
    Canvas.Brush.Style = lk::bsClear;
    Canvas.Pen.Width = 10;
    for (int i = 1; i <= 255; ++i) {
        Canvas.Pen.Color = lk::rgb(0, 256 - i, 0);
        Canvas.Ellipse(cx - 8 * i, cy - i, cx + 8 * i, cy + i);
    }
}

} // namespace ndt
