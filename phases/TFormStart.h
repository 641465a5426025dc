// SPDX-License-Identifier: GPL-3.0-or-later
// Start window of lesson_phases: an orange-tinted micrograph filling the
// screen, the three topic titles on an orange panel, and the main menu that
// opens every lesson and the info window.
#pragma once

#include "lessonkit/lessonkit.h"

namespace phases {

// The program's start form. Each menu item is a member constructed with a parent pointer: the form
// itself for a top-level menu, or another item for its sub-entries. The constructor binds the leaf
// items to their lesson windows. FormCreate lays out the picture, the orange panel and the three
// title labels from the screen size.
class TFormStart : public lk::Form {
public:
    // Registers FormCreate as the creation hook and binds the lesson items. All layout waits for
    // the creation event.
    TFormStart();

    // The close and Esc commands use their own item types. The constructor binds no window to
    // them.
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};

    // First top-level menu, on binary diagrams. Its ten sub-items are the general page, the
    // formation page, two formation lessons and diagram types 1 to 6.
    lk::MenuItem Zustandsschaubilder1{this, "Zustandsschaubilder1", "Zustandsschaubilder"};
    lk::MenuItem AllgemeineszuZustandsschaubildern1{&Zustandsschaubilder1, "AllgemeineszuZustandsschaubildern1",
                                                    "Allgemeines zu Zustandsschaubildern"};
    lk::MenuItem EntstehungvonZustandsschaubildern1{&Zustandsschaubilder1, "EntstehungvonZustandsschaubildern1",
                                                    "Entstehung von Zustandsschaubildern"};
    // The name does not describe the item. The caption, with its trailing blank, is the first
    // formation lesson.
    lk::MenuItem Test1{&Zustandsschaubilder1, "Test1",
                       "Entstehung: Vollkommene Löslichkeit im flüssigen und festen Zustand "};
    lk::MenuItem EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1{
        &Zustandsschaubilder1, "EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1",
        "Entstehung: Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand "};
    lk::MenuItem VollkommeneLslichkeitimflssigenundfestenZustandTyp11{
        &Zustandsschaubilder1, "VollkommeneLslichkeitimflssigenundfestenZustandTyp11",
        "Vollkommene Löslichkeit im flüssigen und festen Zustand (\"Typ 1\")"};
    lk::MenuItem VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21{
        &Zustandsschaubilder1, "VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21",
        "Vollkommene Löslichkeit im flüssigen und vollkommene Unlöslichkeit im festen Zustand (\"Typ 2\")"};
    // The name repeats the Typ2 wording, but the caption is type 3, the eutectic system with
    // limited solubility.
    lk::MenuItem VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22{
        &Zustandsschaubilder1, "VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22",
        "Eutektisches System mit begrenzter Löslichkeit (\"Typ 3\")"};
    lk::MenuItem PeritektischesSystemmitbegrenzterLslichkeitTyp41{
        &Zustandsschaubilder1, "PeritektischesSystemmitbegrenzterLslichkeitTyp41",
        "Peritektisches System mit begrenzter Löslichkeit (\"Typ 4\")"};
    lk::MenuItem SystemintermedirePhaseTyp51{&Zustandsschaubilder1, "SystemintermedirePhaseTyp51",
                                             "System intermediäre Phase (\"Typ 5\")"};
    lk::MenuItem SystemmitumwandlungimfestenZustandTyp61{&Zustandsschaubilder1,
                                                         "SystemmitumwandlungimfestenZustandTyp61",
                                                         "System mit Umwandlung im festen Zustand (\"Typ 6\")"};

    // Second top-level menu, on iron-carbon. The "&" before E marks the access key, and it holds
    // six sub-items.
    lk::MenuItem ZustandsschaubildEisenKohlenstoff1{this, "ZustandsschaubildEisenKohlenstoff1",
                                                    "Zustandsschaubild &Eisen-Kohlenstoff"};
    // Allgemeines1 and Allgemeines2 share a caption. Only the digit keeps the member names apart.
    lk::MenuItem Allgemeines1{&ZustandsschaubildEisenKohlenstoff1, "Allgemeines1", "Allgemeines"};
    lk::MenuItem EKSmetastabilerundstabilerZUstand1{&ZustandsschaubildEisenKohlenstoff1,
                                                    "EKSmetastabilerundstabilerZUstand1",
                                                    "EKS-metastabiler und stabiler Zustand"};
    lk::MenuItem Abkhlungbei06Kohlenstoff1{&ZustandsschaubildEisenKohlenstoff1, "Abkhlungbei06Kohlenstoff1",
                                           "Abkühlung bei 0.6 % Kohlenstoff"};
    lk::MenuItem Abkhlungbei12Kohlenstoff1{&ZustandsschaubildEisenKohlenstoff1, "Abkhlungbei12Kohlenstoff1",
                                           "Abkühlung bei 1.2 % Kohlenstoff"};
    lk::MenuItem Abkhlungbei30Kohlenstoff1{&ZustandsschaubildEisenKohlenstoff1, "Abkhlungbei30Kohlenstoff1",
                                           "Abkühlung bei 3.0 % Kohlenstoff"};
    lk::MenuItem EKSmetastabilAustenitFerritPerlit1{&ZustandsschaubildEisenKohlenstoff1,
                                                    "EKSmetastabilAustenitFerritPerlit1",
                                                    "EKS-metastabil (Austenit, Ferrit, Perlit)"};

    // Third top-level menu, on time-dependent changes. Its nine sub-items cover the ZTA and ZTU
    // diagrams at 0.45 % and 0.70 % carbon.
    lk::MenuItem ZeitabhngigeZustandsnderungen1{this, "ZeitabhngigeZustandsnderungen1",
                                                "Zeitabhängige Zustandsänderungen"};
    lk::MenuItem Allgemeines2{&ZeitabhngigeZustandsnderungen1, "Allgemeines2", "Allgemeines"};
    lk::MenuItem ZTAZTUSchaubilder1{&ZeitabhngigeZustandsnderungen1, "ZTAZTUSchaubilder1", "ZTA/ZTU-Schaubilder"};
    lk::MenuItem KontinuierlichesZTASchaubildC0451{&ZeitabhngigeZustandsnderungen1,
                                                   "KontinuierlichesZTASchaubildC0451",
                                                   "Kontinuierliches ZTA-Schaubild (C=0.45%)"};
    lk::MenuItem KontinuierlichesZTASchaubildC0701{&ZeitabhngigeZustandsnderungen1,
                                                   "KontinuierlichesZTASchaubildC0701",
                                                   "Kontinuierliches ZTA-Schaubild (C=0.70%)"};
    // The name says continuous, but the caption is the isothermal ZTA diagram at 0.45 %. The
    // constructor binds it to TFormZTAiso045.
    lk::MenuItem KontinuierlichesZTASchaubildC0452{&ZeitabhngigeZustandsnderungen1,
                                                   "KontinuierlichesZTASchaubildC0452",
                                                   "Isothermes ZTA-Schaubild (C=0.45%)"};
    lk::MenuItem KontinuierlichesZTUSchaubildC0451{&ZeitabhngigeZustandsnderungen1,
                                                   "KontinuierlichesZTUSchaubildC0451",
                                                   "Kontinuierliches ZTU-Schaubild (C=0.45%)"};
    lk::MenuItem KontinuierlichesZTUSchaubildC0701{&ZeitabhngigeZustandsnderungen1,
                                                   "KontinuierlichesZTUSchaubildC0701",
                                                   "Kontinuierliches ZTU-Schaubild (C=0.70%)"};
    // The name says ZTA, but the caption is the isothermal ZTU diagram at 0.45 %. It opens
    // TFormZTUi045.
    lk::MenuItem IsothermesZTASchaubildC0451{&ZeitabhngigeZustandsnderungen1, "IsothermesZTASchaubildC0451",
                                             "Isothermes ZTU-Schaubild (C=0.45%)"};
    lk::MenuItem IsothermesZTUSchaubildC0701{&ZeitabhngigeZustandsnderungen1, "IsothermesZTUSchaubildC0701",
                                             "Isothermes ZTU-Schaubild (C=0.70%)"};

    // Fourth top-level menu, on heat treatment, with seven sub-items from the definition to the
    // tempering diagram.
    lk::MenuItem Wrmebehandlung1{this, "Wrmebehandlung1", "&Wärmebehandlung"};
    lk::MenuItem Definition1{&Wrmebehandlung1, "Definition1", "Definition"};
    lk::MenuItem ZTAZTUSchaubild1{&Wrmebehandlung1, "ZTAZTUSchaubild1", "ZTA-ZTU-Schaubild"};
    lk::MenuItem Glhverfahren1{&Wrmebehandlung1, "Glhverfahren1", "Glühverfahren"};
    lk::MenuItem Hrten1{&Wrmebehandlung1, "Hrten1", "Härten"};
    lk::MenuItem Normalglhen1{&Wrmebehandlung1, "Normalglhen1", "Normalglühen"};
    lk::MenuItem Vergten1{&Wrmebehandlung1, "Vergten1", "Vergüten"};
    lk::MenuItem Vergtungsschaubild1{&Wrmebehandlung1, "Vergtungsschaubild1", "Vergütungsschaubild"};

    // A top-level item with no sub-items, bound directly to TFormInfo.
    lk::MenuItem Info1{this, "Info1", "&Info"};

    // Declared in stacking order: the panel lies above the picture.
    lk::Image Image1{this, "Image1"};
    // FormCreate subtracts this bar's height from the picture's height, so the picture ends at the
    // bar.
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    // FormCreate sets the panel's bounds from the screen size and makes it the parent of the three
    // labels.
    lk::Panel PanelHaupt{this, "PanelHaupt"};
    // The label texts are fixed here. FormCreate sets only their font, parent and scaled position.
    lk::Label Label1{this, "Label1", "Grundlagen binärer Zustandsschaubilder"};
    lk::Label Label2{this, "Label2", "Zustandsschaubild Eisen-Kohlenstoff"};
    lk::Label Label3{this, "Label3", "Grundlagen der Wärmebehandlung von Stählen"};

private:
    // Runs on creation. It sets the caption, black colour, title buttons and maximised state, then
    // sizes the picture, the panel and the labels.
    void FormCreate();
};

} // namespace phases
