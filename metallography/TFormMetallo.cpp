#include "TFormMetallo.h"

#include "TFormEDXWEg.h"
#include "TFormEWellenl.h"
#include "TFormLM45C1.h"
#include "TFormLMCrNi1.h"
#include "TFormLMEin.h"
#include "TFormLMEin2.h"
#include "TFormLMSchema.h"
#include "TFormMakroAuf.h"
#include "TFormMakroCr1.h"
#include "TFormMakroEin.h"
#include "TFormMakroSt1.h"
#include "TFormREMAvT.h"
#include "TFormREMBSE.h"
#include "TFormREMBSEEin.h"
#include "TFormREMCrNi1.h"
#include "TFormREMEDX.h"
#include "TFormREMEDXEin.h"
#include "TFormREMEDXGraphit.h"
#include "TFormREMEin.h"
#include "TFormREMRaster.h"
#include "TFormREMSE.h"
#include "TFormREMSEEin.h"
#include "TFormREMWechsel.h"
#include "TFormXRay1.h"
#include "TFormXRay2.h"
#include "common.h"

namespace metallography {

namespace {

// Shows a lesson window modally; returns when it has been closed.
template <typename T>
void open()
{
    lk::Application::Current()->Get<T>().ShowModal();
}

// The three columns of the table: white frames on the yellow sheet.
constexpr lk::Rect kFrames[] = {
    {10, 20, 250, 400},  // Makroskopie
    {270, 20, 510, 400}, // Lichtmikroskopie
    {530, 20, 770, 400}, // Rasterelektronenmikroskopie
};

struct TableText {
    int x, y;
    const char* text;
};

// Every text of the table, column by column, top-left corners in box pixels.
constexpr TableText kTexts[] = {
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

TFormMetallo::TFormMetallo() : lk::Form("TFormMetallo")
{
    OnCreate = [this] { FormCreate(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Allgemeines1.OnClick = [this] { Allgemeines1Click(); };
    BilderfassungmitStereomikroskop1.OnClick = [this] { BilderfassungmitStereomikroskop1Click(); };
    KorrosionimunlegiertenStahl1.OnClick = [this] { KorrosionimunlegiertenStahl1Click(); };
    UntersuchungenaneinemferritischenChromstahl1.OnClick = [this] { UntersuchungenaneinemferritischenChromstahl1Click(); };
    Allgemeines2.OnClick = [this] { Allgemeines2Click(); };
    GrenzenderLichtmikroskopie1.OnClick = [this] { GrenzenderLichtmikroskopie1Click(); };
    Wellenlngenbereiche1.OnClick = [this] { Wellenlngenbereiche1Click(); };
    Lichtwelle1.OnClick = [this] { Lichtwelle1Click(); };
    AufnahmenCK451.OnClick = [this] { AufnahmenCK451Click(); };
    AufnahmenAustenitischerChromNickelstahl1.OnClick = [this] { AufnahmenAustenitischerChromNickelstahl1Click(); };
    Grundlagen3.OnClick = [this] { Grundlagen3Click(); };
    Wechselwirkungen1.OnClick = [this] { Wechselwirkungen1Click(); };
    StrahlengangbeimREM1.OnClick = [this] { StrahlengangbeimREM1Click(); };
    SEDetektor2.OnClick = [this] { SEDetektor2Click(); };
    SEDetektor1.OnClick = [this] { SEDetektor1Click(); };
    Rckstreuelektronendetektor1.OnClick = [this] { Rckstreuelektronendetektor1Click(); };
    BSEDetektor1.OnClick = [this] { BSEDetektor1Click(); };
    CharakteristischeBruchflchen1.OnClick = [this] { CharakteristischeBruchflchen1Click(); };
    CromNickelStahlmitBSESEDetektor1.OnClick = [this] { CromNickelStahlmitBSESEDetektor1Click(); };
    Grundlagen2.OnClick = [this] { Grundlagen2Click(); };
    CharakteristischeRntgenstrahlen1.OnClick = [this] { CharakteristischeRntgenstrahlen1Click(); };
    KLMLinien1.OnClick = [this] { KLMLinien1Click(); };
    SchematischeDarstellungWDXDetektor2.OnClick = [this] { SchematischeDarstellungWDXDetektor2Click(); };
    Wirkungsweise1.OnClick = [this] { Wirkungsweise1Click(); };
    EDXSpektrumGusseisen1.OnClick = [this] { EDXSpektrumGusseisen1Click(); };
}

void TFormMetallo::FormCreate()
{
    SetCaption("Makroskopie und Mikroskopie");
    SetColor(clMetallo);
    SetAutoScroll(false);
    // Whole screen at any size; of the two factors only the vertical one is
    // used, to leave room below the box for the status bar.
    SizeUncappedFullScreen();
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 20, false, lk::clBlack});
    PaintBoxHaupt.SetBounds(lk::div(ClientWidth() - kBoxWidth, 2),
                            lk::div(ClientHeight() - kBoxHeight - lk::Round(ScaleY * 60), 2), kBoxWidth, kBoxHeight);
}

void TFormMetallo::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // The yellow sheet with a thin black edge.
    c.Pen.Color = lk::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = lk::bsSolid;
    c.Brush.Color = lk::hex(0xFFD200);
    c.Rectangle(0, 0, kBoxWidth, kBoxHeight);

    // The three white column frames.
    c.Brush.Color = lk::clWhite;
    for (const lk::Rect& r : kFrames)
        c.Rectangle(r);

    // The texts, 20 pixels high, black.
    c.Font.Height = 20;
    c.Font.Color = lk::clBlack;
    for (const TableText& t : kTexts)
        c.TextOut(t.x, t.y, t.text);
}

void TFormMetallo::Allgemeines1Click() { open<TFormMakroEin>(); }
void TFormMetallo::BilderfassungmitStereomikroskop1Click() { open<TFormMakroAuf>(); }
void TFormMetallo::KorrosionimunlegiertenStahl1Click() { open<TFormMakroSt1>(); }
void TFormMetallo::UntersuchungenaneinemferritischenChromstahl1Click() { open<TFormMakroCr1>(); }
void TFormMetallo::Allgemeines2Click() { open<TFormLMEin>(); }
void TFormMetallo::GrenzenderLichtmikroskopie1Click() { open<TFormLMEin2>(); }
void TFormMetallo::Wellenlngenbereiche1Click() { open<TFormEWellenl>(); }
void TFormMetallo::Lichtwelle1Click() { open<TFormLMSchema>(); }
void TFormMetallo::AufnahmenCK451Click() { open<TFormLM45C1>(); }
void TFormMetallo::AufnahmenAustenitischerChromNickelstahl1Click() { open<TFormLMCrNi1>(); }
void TFormMetallo::Grundlagen3Click() { open<TFormREMEin>(); }
void TFormMetallo::Wechselwirkungen1Click() { open<TFormREMWechsel>(); }
void TFormMetallo::StrahlengangbeimREM1Click() { open<TFormREMRaster>(); }
void TFormMetallo::SEDetektor2Click() { open<TFormREMSEEin>(); }
void TFormMetallo::SEDetektor1Click() { open<TFormREMSE>(); }
void TFormMetallo::Rckstreuelektronendetektor1Click() { open<TFormREMBSEEin>(); }
void TFormMetallo::BSEDetektor1Click() { open<TFormREMBSE>(); }
void TFormMetallo::CharakteristischeBruchflchen1Click() { open<TFormREMAvT>(); }
void TFormMetallo::CromNickelStahlmitBSESEDetektor1Click() { open<TFormREMCrNi1>(); }
void TFormMetallo::Grundlagen2Click() { open<TFormREMEDXEin>(); }
void TFormMetallo::CharakteristischeRntgenstrahlen1Click() { open<TFormXRay1>(); }
void TFormMetallo::KLMLinien1Click() { open<TFormXRay2>(); }
void TFormMetallo::SchematischeDarstellungWDXDetektor2Click() { open<TFormREMEDX>(); }
void TFormMetallo::Wirkungsweise1Click() { open<TFormEDXWEg>(); }
void TFormMetallo::EDXSpektrumGusseisen1Click() { open<TFormREMEDXGraphit>(); }

} // namespace metallography
