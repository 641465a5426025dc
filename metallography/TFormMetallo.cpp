// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMetallo.h"

#include "common.h"
#include "lightmicroscopy/TFormEWellenl.h"
#include "lightmicroscopy/TFormLM45C1.h"
#include "lightmicroscopy/TFormLMCrNi1.h"
#include "lightmicroscopy/TFormLMEin.h"
#include "lightmicroscopy/TFormLMEin2.h"
#include "lightmicroscopy/TFormLMSchema.h"
#include "macroscopy/TFormMakroAuf.h"
#include "macroscopy/TFormMakroCr1.h"
#include "macroscopy/TFormMakroEin.h"
#include "macroscopy/TFormMakroSt1.h"
#include "microanalysis/TFormEDXWEg.h"
#include "microanalysis/TFormREMEDX.h"
#include "microanalysis/TFormREMEDXEin.h"
#include "microanalysis/TFormREMEDXGraphit.h"
#include "microanalysis/TFormXRay1.h"
#include "microanalysis/TFormXRay2.h"
#include "sem/TFormREMAvT.h"
#include "sem/TFormREMBSE.h"
#include "sem/TFormREMBSEEin.h"
#include "sem/TFormREMCrNi1.h"
#include "sem/TFormREMEin.h"
#include "sem/TFormREMRaster.h"
#include "sem/TFormREMSE.h"
#include "sem/TFormREMSEEin.h"
#include "sem/TFormREMWechsel.h"

namespace metallography {

namespace {

// The three columns of the table: white frames on the yellow sheet.
constexpr lk::Rect kFrames[] = {
    {10, 20, 250, 400},  // Makroskopie
    {270, 20, 510, 400}, // Lichtmikroskopie
    {530, 20, 770, 400}, // Rasterelektronenmikroskopie
};

// Every text of the table, column by column, top-left corners in box pixels.
constexpr lk::PlacedText kTexts[] = {
    {40, 30, "Makroskopie"},
    {40, 100, "fraktographische"},
    {40, 130, "Beurteilung"},
    {40, 160, "von Oberflächen"},
    {40, 190, "bis 50-fache"},
    {40, 220, "Vergrößerung"},

    {300, 30, "Lichtmikroskopie"},
    {300, 100, "mikroskopische"},
    {300, 130, "Untersuchung"},
    {300, 160, "mit einem"},
    {300, 190, "Auflichtmikroskop"},
    {300, 220, "bis 1000-fache"},
    {300, 250, "Vergrößerung"},

    {545, 30, "Rasterelektronen-"},
    {545, 60, "mikroskopie"},
    {545, 100, "fraktographische"},
    {545, 130, "Analysen von "},
    {545, 160, "Bruchflächen"},
    {545, 190, "bis 100000-fache"},
    {545, 220, "Vergrößerung"},
    {545, 260, "Mikrobereichsanalyse"},
    {545, 290, "mittels"},
    {545, 320, "Röntgenspektrometer"},
};

} // namespace

// Wires the window's two handlers, then pairs each of the 25 lesson entries in the four submenus
// with the window class named as template argument; Ende1, ESC1 and the four group items get no
// pairing.
TFormMetallo::TFormMetallo() : lk::Form("TFormMetallo")
{
    OnCreate = [this] { FormCreate(); };
    // The table is drawn only through this handler, from the constant arrays, on every repaint of
    // the box.
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    // Example: the entry captioned Einleitung under Makroskopie is Allgemeines1, paired here with
    // TFormMakroEin; match entries by member, since captions repeat across groups.
    lk::Opens<TFormMakroEin>(Allgemeines1);
    lk::Opens<TFormMakroAuf>(BilderfassungmitStereomikroskop1);
    lk::Opens<TFormMakroSt1>(KorrosionimunlegiertenStahl1);
    lk::Opens<TFormMakroCr1>(UntersuchungenaneinemferritischenChromstahl1);
    lk::Opens<TFormLMEin>(Allgemeines2);
    lk::Opens<TFormLMEin2>(GrenzenderLichtmikroskopie1);
    lk::Opens<TFormEWellenl>(Wellenlngenbereiche1);
    lk::Opens<TFormLMSchema>(Lichtwelle1);
    lk::Opens<TFormLM45C1>(AufnahmenCK451);
    lk::Opens<TFormLMCrNi1>(AufnahmenAustenitischerChromNickelstahl1);
    lk::Opens<TFormREMEin>(Grundlagen3);
    lk::Opens<TFormREMWechsel>(Wechselwirkungen1);
    lk::Opens<TFormREMRaster>(StrahlengangbeimREM1);
    // SEDetektor2, the text entry, goes to the text page TFormREMSEEin and SEDetektor1, the scheme
    // entry, to TFormREMSE; the BSE pair below splits the same way.
    lk::Opens<TFormREMSEEin>(SEDetektor2);
    lk::Opens<TFormREMSE>(SEDetektor1);
    lk::Opens<TFormREMBSEEin>(Rckstreuelektronendetektor1);
    lk::Opens<TFormREMBSE>(BSEDetektor1);
    lk::Opens<TFormREMAvT>(CharakteristischeBruchflchen1);
    lk::Opens<TFormREMCrNi1>(CromNickelStahlmitBSESEDetektor1);
    lk::Opens<TFormREMEDXEin>(Grundlagen2);
    lk::Opens<TFormXRay1>(CharakteristischeRntgenstrahlen1);
    lk::Opens<TFormXRay2>(KLMLinien1);
    lk::Opens<TFormREMEDX>(SchematischeDarstellungWDXDetektor2);
    lk::Opens<TFormEDXWEg>(Wirkungsweise1);
    lk::Opens<TFormREMEDXGraphit>(EDXSpektrumGusseisen1);
}

void TFormMetallo::FormCreate()
{
    SetCaption("Makroskopie und Mikroskopie");
    SetColor(clMetallo);
    SetAutoScroll(false);
    // Whole screen at any size; of the two factors only the vertical one is
    // used, to leave room below the box for the status bar.
    SizeUncappedFullScreen();
    // The box's font is set here, but the paint handler sets height and colour on the canvas again
    // itself.
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 20, false, lk::clBlack});
    // Centres the fixed 780 x 480 box, vertically in the height left after a ScaleY * 60 band;
    // e.g. a 1024 x 768 client with ScaleY 1 gives (122, 114). A client narrower than 780 gives a
    // negative left edge.
    PaintBoxHaupt.SetBounds(lk::div(ClientWidth() - kBoxWidth, 2),
                            lk::div(ClientHeight() - kBoxHeight - lk::Round(ScaleY * 60), 2), kBoxWidth, kBoxHeight);
}

void TFormMetallo::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // The yellow sheet with a thin black edge.
    c.Pen.Color = lk::clBlack;
    // This pen also outlines the three frames below, since it is not changed again.
    c.Pen.Width = 1;
    // The sheet must come first, because the frames and texts drawn later cover it.
    c.Brush = {clTableYellow};
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    // The three white column frames.
    c.Brush.Color = lk::clWhite;
    // Each frame is 240 wide with 20-pixel gaps, spanning x = 10 to 770 of the 780-wide box and y
    // = 20 to 400, which leaves an 80-pixel yellow strip below.
    for (const lk::Rect& r : kFrames)
        c.Rectangle(r);

    // The texts, 20 pixels high, black.
    c.Font.Height = 20;
    c.Font.Color = lk::clBlack;
    // Every text lies vertically inside its column's frame: the lowest, at y = 320, ends at 340,
    // above the frames' bottom at 400.
    lk::Texts(c, kTexts);
}

} // namespace metallography
