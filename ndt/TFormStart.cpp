#include "TFormStart.h"

#include "TFormFarbe1.h"
#include "TFormFarbe2.h"
#include "TFormInfo.h"
#include "TFormMagnet1.h"
#include "TFormMagnet2.h"
#include "TFormRoentgen1.h"
#include "TFormRoentgen2.h"
#include "TFormRoentgenA.h"
#include "TFormUS1.h"
#include "TFormUS2.h"
#include "TFormUS3.h"
#include "TFormUSa.h"
#include "TFormZFWP.h"

namespace ndt {

namespace {
// Shows a window of the program modally; returns when it has been closed.
template <typename T>
void open()
{
    lk::Application::Current()->Get<T>().ShowModal();
}
} // namespace

TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { FormPaint(); };
    Einleitung1.OnClick = [this] { Einleitung1Click(); };
    Allgemeines1.OnClick = [this] { Allgemeines1Click(); };
    Wellenlngenbereiche1.OnClick = [this] { Wellenlngenbereiche1Click(); };
    Durchstrahlungschematisch1.OnClick = [this] { Durchstrahlungschematisch1Click(); };
    Allgemeines2.OnClick = [this] { Allgemeines2Click(); };
    ImpulsEchoVerfahrenOhneFehler1.OnClick = [this] { ImpulsEchoVerfahrenOhneFehler1Click(); };
    ImpulsEchoVerfahrenOhneFehler2.OnClick = [this] { ImpulsEchoVerfahrenOhneFehler2Click(); };
    AbfahreneinerPrfplatte1.OnClick = [this] { AbfahreneinerPrfplatte1Click(); };
    Allgemeines3.OnClick = [this] { Allgemeines3Click(); };
    Durchfhrung1.OnClick = [this] { Durchfhrung1Click(); };
    Allgemeines4.OnClick = [this] { Allgemeines4Click(); };
    Durchfhrung2.OnClick = [this] { Durchfhrung2Click(); };
    Info1.OnClick = [this] { Info1Click(); };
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
    Panel1.SetColor(lk::hex(0x00AA00));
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

void TFormStart::Einleitung1Click() { open<TFormZFWP>(); }
void TFormStart::Allgemeines1Click() { open<TFormRoentgen2>(); }
void TFormStart::Wellenlngenbereiche1Click() { open<TFormRoentgenA>(); }
void TFormStart::Durchstrahlungschematisch1Click() { open<TFormRoentgen1>(); }
void TFormStart::Allgemeines2Click() { open<TFormUSa>(); }
void TFormStart::ImpulsEchoVerfahrenOhneFehler1Click() { open<TFormUS1>(); }
void TFormStart::ImpulsEchoVerfahrenOhneFehler2Click() { open<TFormUS2>(); }
void TFormStart::AbfahreneinerPrfplatte1Click() { open<TFormUS3>(); }
void TFormStart::Allgemeines3Click() { open<TFormFarbe1>(); }
void TFormStart::Durchfhrung1Click() { open<TFormFarbe2>(); }
void TFormStart::Allgemeines4Click() { open<TFormMagnet1>(); }
void TFormStart::Durchfhrung2Click() { open<TFormMagnet2>(); }
void TFormStart::Info1Click() { open<TFormInfo>(); }

} // namespace ndt
