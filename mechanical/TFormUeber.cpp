// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormUeber.h"

#include "fatigue/TFormDauer1.h"
#include "fatigue/TFormDauer2.h"
#include "fatigue/TFormDauer3.h"
#include "fatigue/TFormDauer4.h"
#include "fatigue/TFormDauerEinfluss.h"
#include "fatigue/TFormDauerText.h"
#include "fatigue/TFormDauerWBM.h"
#include "fatigue/TFormDauerWoehler.h"
#include "fatigue/TFormDauerbild.h"
#include "hardness/TFormBrinell.h"
#include "hardness/TFormHaerte.h"
#include "hardness/TFormRockwell.h"
#include "hardness/TFormVickers.h"
#include "impact/TFormAvT.h"
#include "impact/TFormKerbHa.h"
#include "lessonwindow.h"
#include "tensile/TFormZUgAnniHoch.h"
#include "tensile/TFormZUgMa.h"
#include "tensile/TFormZug.h"

namespace mechanical {

namespace {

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

// The heading below the columns, then each column's name, standard and
// material properties, top to bottom.
constexpr lk::PlacedText kTexts[] = {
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
    lk::Opens<TFormHaerte>(Hrteprfgertschematisch1);
    lk::Opens<TFormBrinell>(HrtemessungnachBrinell1);
    lk::Opens<TFormVickers>(HrtemessungnachVickers1);
    lk::Opens<TFormRockwell>(HrtemessungnachRockwell1);
    lk::Opens<TFormKerbHa>(Kerbschlaghammer1);
    lk::Opens<TFormAvT>(AvTKurve1);
    lk::Opens<TFormZUgMa>(Zugprfmaschine1);
    lk::Opens<TFormZUgAnniHoch>(SpannungsDehnungsKurve1);
    lk::Opens<TFormZug>(StahlimZugversuch1);
    lk::Opens<TFormDauerText>(Einleitung1);
    lk::Opens<TFormDauer1>(Belastungsflle1);
    lk::Opens<TFormDauerWBM>(Wechselbiegemaschine1);
    lk::Opens<TFormDauerEinfluss>(EinflussaufdieDauerfestigkeit1);
    lk::Opens<TFormDauer2>(EinflussdesKristallgitters1);
    lk::Opens<TFormDauer3>(EinflussdesUmgebungsmediums1);
    lk::Opens<TFormDauer4>(EinflussvonSpannungen1);
    lk::Opens<TFormDauerbild>(Dauerbruchflche1);
    lk::Opens<TFormDauerWoehler>(AufnahmeeinerWoehlerkurve1);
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
    c.Brush = {kPaleYellow};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    // The four white columns.
    c.Brush.Color = lk::clWhite;
    for (const lk::Rect& r : kColumns)
        c.Rectangle(r);

    // Texts in the window's font, 18 pixels, black.
    c.Brush.Style = lk::bsClear;
    c.Font.Height = 18;
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kTexts);
}

} // namespace mechanical
