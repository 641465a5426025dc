#include "TFormUeber.h"

#include "TFormAvT.h"
#include "TFormBrinell.h"
#include "TFormDauer1.h"
#include "TFormDauer2.h"
#include "TFormDauer3.h"
#include "TFormDauer4.h"
#include "TFormDauerEinfluss.h"
#include "TFormDauerText.h"
#include "TFormDauerWBM.h"
#include "TFormDauerWoehler.h"
#include "TFormDauerbild.h"
#include "TFormHaerte.h"
#include "TFormKerbHa.h"
#include "TFormRockwell.h"
#include "TFormVickers.h"
#include "TFormZUgAnniHoch.h"
#include "TFormZUgMa.h"
#include "TFormZug.h"
#include "lessonwindow.h"

namespace mechanical {

namespace {

// Shows a lesson window modally; returns when it has been closed.
template <typename T>
void open()
{
    lk::Application::Current()->Get<T>().ShowModal();
}

// The table is drawn in plain pixels of the paint box, the same size on every screen.
constexpr int kBoxWidth = 770;
constexpr int kBoxHeight = 480;

// One white column per test method (the texts name them).
constexpr lk::Rect kColumns[] = {
    {10, 20, 250, 340},   // Zugversuch
    {265, 20, 525, 340},  // Härteprüfung
    {540, 20, 755, 170},  // Kerbschlagbiegeversuch
    {540, 180, 755, 340}, // Dauerschwingversuch
};

struct Text {
    int x, y;
    const char* text;
};
// The heading below the columns, then each column's name, standard and
// material properties, top to bottom.
constexpr Text kTexts[] = {
    {50, 380, "Normbezeichnungen und zu ermittelnde Werkstoffkennwerte"},
    {150, 420, "der hier behandelten Werkstoffprüfverfahren "},
    {50, 30, "Zugversuch"},
    {305, 30, "Härteprüfung"},
    {555, 30, "Kerbschlagbiege-"},
    {555, 52, "versuch"},
    {550, 190, "Dauerschwingversuch"},
    {50, 80, "DIN EN 10002"},
    {50, 120, "Werkstoffkennwerte:"},
    {50, 150, "Zugfestigkeit"},
    {50, 180, "Streckgrenze"},
    {50, 210, "0.2%-Dehngrenze"},
    {50, 240, "Bruchdehnung"},
    {50, 270, "Brucheinschnürung"},
    {50, 300, "Elastizitätsmodul"},
    {280, 80, "Härteprüfung nach Brinell"},
    {280, 110, "EN ISO 6506-1"},
    {280, 140, "Härteprüfung nach Rockwell"},
    {280, 170, "EN ISO 6508-1"},
    {280, 200, "Härteprüfung nach Vickers"},
    {280, 230, "EN ISO 6507-1"},
    {280, 260, "Werkstoffkennwert: Härte"},
    {555, 80, "EN ISO 10045-1"},
    {555, 110, "Werkstoffkennwert:"},
    {555, 140, "Zähigkeit"},
    {555, 230, "DIN 50100"},
    {555, 260, "Ermittlung der"},
    {555, 290, "Dauerfestigkeit"},
};

} // namespace

TFormUeber::TFormUeber() : lk::Form("TFormUeber")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxhaupt.OnPaint = [this] { PaintBoxhauptPaint(); };
    Hrteprfgertschematisch1.OnClick = [this] { Hrteprfgertschematisch1Click(); };
    HrtemessungnachBrinell1.OnClick = [this] { HrtemessungnachBrinell1Click(); };
    HrtemessungnachVickers1.OnClick = [this] { HrtemessungnachVickers1Click(); };
    HrtemessungnachRockwell1.OnClick = [this] { HrtemessungnachRockwell1Click(); };
    Kerbschlaghammer1.OnClick = [this] { Kerbschlaghammer1Click(); };
    AvTKurve1.OnClick = [this] { AvTKurve1Click(); };
    Zugprfmaschine1.OnClick = [this] { Zugprfmaschine1Click(); };
    SpannungsDehnungsKurve1.OnClick = [this] { SpannungsDehnungsKurve1Click(); };
    StahlimZugversuch1.OnClick = [this] { StahlimZugversuch1Click(); };
    Einleitung1.OnClick = [this] { Einleitung1Click(); };
    Belastungsflle1.OnClick = [this] { Belastungsflle1Click(); };
    Wechselbiegemaschine1.OnClick = [this] { Wechselbiegemaschine1Click(); };
    EinflussaufdieDauerfestigkeit1.OnClick = [this] { EinflussaufdieDauerfestigkeit1Click(); };
    EinflussdesKristallgitters1.OnClick = [this] { EinflussdesKristallgitters1Click(); };
    EinflussdesUmgebungsmediums1.OnClick = [this] { EinflussdesUmgebungsmediums1Click(); };
    EinflussvonSpannungen1.OnClick = [this] { EinflussvonSpannungen1Click(); };
    Dauerbruchflche1.OnClick = [this] { Dauerbruchflche1Click(); };
    AufnahmeeinerWoehlerkurve1.OnClick = [this] { AufnahmeeinerWoehlerkurve1Click(); };
}

void TFormUeber::FormCreate()
{
    SetCaption("Inhaltsübersicht");
    SetColor(kProgramBlue);
    SizeUncappedFullScreen();
    // The table keeps its size and is centred in the client area, a little
    // left of and above the middle.
    PaintBoxhaupt.SetBounds(lk::div(ClientWidth() - (kBoxWidth + 20), 2), lk::div(ClientHeight() - (kBoxHeight + 40), 2),
                            kBoxWidth, kBoxHeight);
}

void TFormUeber::PaintBoxhauptPaint()
{
    lk::Canvas& c = PaintBoxhaupt.Canvas;

    // Pale yellow background with a thin black frame.
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = lk::bsSolid;
    c.Brush.Color = lk::hex(0xFFFF80);
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    // The four white columns.
    c.Brush.Color = lk::clWhite;
    for (const lk::Rect& r : kColumns)
        c.Rectangle(r);

    // Texts in the window's font, 18 pixels, black.
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Font.Color = lk::clBlack;
    for (const Text& t : kTexts)
        c.TextOut(t.x, t.y, t.text);
}

void TFormUeber::Hrteprfgertschematisch1Click() { open<TFormHaerte>(); }
void TFormUeber::HrtemessungnachBrinell1Click() { open<TFormBrinell>(); }
void TFormUeber::HrtemessungnachVickers1Click() { open<TFormVickers>(); }
void TFormUeber::HrtemessungnachRockwell1Click() { open<TFormRockwell>(); }
void TFormUeber::Kerbschlaghammer1Click() { open<TFormKerbHa>(); }
void TFormUeber::AvTKurve1Click() { open<TFormAvT>(); }
void TFormUeber::Zugprfmaschine1Click() { open<TFormZUgMa>(); }
void TFormUeber::SpannungsDehnungsKurve1Click() { open<TFormZUgAnniHoch>(); }
void TFormUeber::StahlimZugversuch1Click() { open<TFormZug>(); }
void TFormUeber::Einleitung1Click() { open<TFormDauerText>(); }
void TFormUeber::Belastungsflle1Click() { open<TFormDauer1>(); }
void TFormUeber::Wechselbiegemaschine1Click() { open<TFormDauerWBM>(); }
void TFormUeber::EinflussaufdieDauerfestigkeit1Click() { open<TFormDauerEinfluss>(); }
void TFormUeber::EinflussdesKristallgitters1Click() { open<TFormDauer2>(); }
void TFormUeber::EinflussdesUmgebungsmediums1Click() { open<TFormDauer3>(); }
void TFormUeber::EinflussvonSpannungen1Click() { open<TFormDauer4>(); }
void TFormUeber::Dauerbruchflche1Click() { open<TFormDauerbild>(); }
void TFormUeber::AufnahmeeinerWoehlerkurve1Click() { open<TFormDauerWoehler>(); }

} // namespace mechanical
