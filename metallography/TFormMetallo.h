// SPDX-License-Identifier: GPL-3.0-or-later
// Overview window "Makroskopie und Mikroskopie": a drawn table of the three
// magnification ranges (macroscopy, light microscopy, scanning electron
// microscopy) with their methods. Its menu is the only way into the lessons.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

// Main window whose menu tree, paint box and status bar are members built in declaration order, so
// each group item must stay above the entries that take its address as parent; moving it below
// would hand them a not-yet-constructed object.
class TFormMetallo : public lk::Form {
public:
    // Hooks the create and paint handlers and pairs every lesson entry with its window class.
    TFormMetallo();

    // Ende1 and ESC1 use lk's CloseMenuItem and EscMenuItem types, get no caption here and are not
    // paired with any lesson.
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};

    // First of four top-level groups, parented to the window itself; its entries pass
    // &Makroskopie1 as their parent.
    lk::MenuItem Makroskopie1{this, "Makroskopie1", "&Makroskopie"};
    // Member names do not follow the captions: three groups have an entry captioned Einleitung
    // (Allgemeines1, Grundlagen3, Grundlagen2), and Allgemeines2 is captioned Möglichkeiten und
    // Probenpräparation.
    lk::MenuItem Allgemeines1{&Makroskopie1, "Allgemeines1", "Einleitung"};
    lk::MenuItem BilderfassungmitStereomikroskop1{&Makroskopie1, "BilderfassungmitStereomikroskop1",
                                                  "Bilderfassung mit dem Stereomikroskop"};
    lk::MenuItem KorrosionimunlegiertenStahl1{&Makroskopie1, "KorrosionimunlegiertenStahl1",
                                              "Korrosion an einem unlegierten Stahl"};
    lk::MenuItem UntersuchungenaneinemferritischenChromstahl1{
        &Makroskopie1, "UntersuchungenaneinemferritischenChromstahl1", "Untersuchungen an einem ferritischen Chromstahl"};

    // Six entries, each paired with a light-microscopy lesson window in the constructor.
    lk::MenuItem Lichtmikroskopie1{this, "Lichtmikroskopie1", "&Lichtmikroskopie"};
    lk::MenuItem Allgemeines2{&Lichtmikroskopie1, "Allgemeines2", "Möglichkeiten und Probenpräparation"};
    lk::MenuItem GrenzenderLichtmikroskopie1{&Lichtmikroskopie1, "GrenzenderLichtmikroskopie1",
                                             "Grenzen der Lichtmikroskopie"};
    lk::MenuItem Wellenlngenbereiche1{&Lichtmikroskopie1, "Wellenlngenbereiche1",
                                      "Nuztzbare Wellenlängenbereiche in der Mikroskopie und Analytik "};
    lk::MenuItem Lichtwelle1{&Lichtmikroskopie1, "Lichtwelle1", "Schematische Darstellung eines Lichtmikroskopes"};
    lk::MenuItem AufnahmenCK451{&Lichtmikroskopie1, "AufnahmenCK451", "Aufnahmen:  CK45"};
    lk::MenuItem AufnahmenAustenitischerChromNickelstahl1{&Lichtmikroskopie1, "AufnahmenAustenitischerChromNickelstahl1",
                                                          "Aufnahmen:  Austenitischer Chrom-Nickel-Stahl"};

    // Nine entries, the largest group; the digits ending SEDetektor1/2 and Grundlagen2/3 do not
    // follow menu order.
    lk::MenuItem Rasterelektronenmikroskop1{this, "Rasterelektronenmikroskop1", "&Rasterelektronenmikroskop"};
    lk::MenuItem Grundlagen3{&Rasterelektronenmikroskop1, "Grundlagen3", "Einleitung"};
    lk::MenuItem Wechselwirkungen1{&Rasterelektronenmikroskop1, "Wechselwirkungen1",
                                   "Wechselwirkungen zwischen Primärelektronenstrahl und Probe"};
    lk::MenuItem StrahlengangbeimREM1{&Rasterelektronenmikroskop1, "StrahlengangbeimREM1", "Strahlengang beim REM"};
    lk::MenuItem SEDetektor2{&Rasterelektronenmikroskop1, "SEDetektor2", "Sekundärelektronendetektor (SE-Detektor)"};
    lk::MenuItem SEDetektor1{&Rasterelektronenmikroskop1, "SEDetektor1", "Schema eines SE-Detektor"};
    lk::MenuItem Rckstreuelektronendetektor1{&Rasterelektronenmikroskop1, "Rckstreuelektronendetektor1",
                                             "Rückstreuelektronendetektor (BSE-Detektor)"};
    lk::MenuItem BSEDetektor1{&Rasterelektronenmikroskop1, "BSEDetektor1", "Schema eines BSE-Detektor"};
    lk::MenuItem CharakteristischeBruchflchen1{&Rasterelektronenmikroskop1, "CharakteristischeBruchflchen1",
                                               "Charakteristische Bruchflächen von Stählen mit dem SE-Detektor"};
    lk::MenuItem CromNickelStahlmitBSESEDetektor1{&Rasterelektronenmikroskop1, "CromNickelStahlmitBSESEDetektor1",
                                                  "Chrom-Nickel-Stahl mit BSE/SE-Detektor"};

    // Six entries; SchematischeDarstellungWDXDetektor2 is captioned for both EDX and WDX and is
    // paired with TFormREMEDX.
    lk::MenuItem Mikrobereichsanalysen1{this, "Mikrobereichsanalysen1", "&Mikrobereichsanalysen"};
    lk::MenuItem Grundlagen2{&Mikrobereichsanalysen1, "Grundlagen2", "Einleitung"};
    lk::MenuItem CharakteristischeRntgenstrahlen1{&Mikrobereichsanalysen1, "CharakteristischeRntgenstrahlen1",
                                                  "Charakteristische Röntgenstrahlen: Ionisation"};
    lk::MenuItem KLMLinien1{&Mikrobereichsanalysen1, "KLMLinien1", "Charakteristische Röntgenstrahlen: K-L-M-Linienspektrum"};
    lk::MenuItem SchematischeDarstellungWDXDetektor2{&Mikrobereichsanalysen1, "SchematischeDarstellungWDXDetektor2",
                                                     "Schematische Darstellung EDX/WDX-Detektor"};
    lk::MenuItem Wirkungsweise1{&Mikrobereichsanalysen1, "Wirkungsweise1", "Schematische Darstellung EDX-Detektor"};
    lk::MenuItem EDXSpektrumGusseisen1{&Mikrobereichsanalysen1, "EDXSpektrumGusseisen1", "EDX-Spektrum/Gusseisen"};

    // Given its place and font only in FormCreate and drawn only by PaintBoxHauptPaint, so its
    // size stays kBoxWidth x kBoxHeight.
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    // Sits in the band of ScaleY * 60 pixels that FormCreate leaves below the box when centring
    // it.
    lk::StatusBar StatusBar1{this, "StatusBar1"};

    // The table is drawn in plain pixels on a box of this size on every screen.
    static constexpr int kBoxWidth = 780;
    // The frames end at y = 400, leaving the lower 80 of these 480 pixels as bare yellow sheet.
    static constexpr int kBoxHeight = 480;

private:
    // Runs from OnCreate; it reads the client size, so the box's place depends on the window size
    // it sets just before.
    void FormCreate();
    // Runs on each repaint of PaintBoxHaupt: sheet, then frames, then texts, in that order.
    void PaintBoxHauptPaint();
};

} // namespace metallography
