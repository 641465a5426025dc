// SPDX-License-Identifier: GPL-3.0-or-later
// Start window of lesson_ndt: the title panel over a fan of green rings, and
// the main menu that opens every lesson and the info window.
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormStart : public lk::Form {
public:
    TFormStart();

    lk::CloseMenuItem Programmbeenden1{this, "Programmbeenden1", "&Programm beenden"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Einleitung1{this, "Einleitung1", "&Einleitung"};
    lk::MenuItem Rnt1{this, "Rnt1", "&Röntgenprüfung"};
    lk::MenuItem Allgemeines1{&Rnt1, "Allgemeines1", "Allgemeines"};
    lk::MenuItem Wellenlngenbereiche1{&Rnt1, "Wellenlngenbereiche1", "Wellenlängenbereiche"};
    lk::MenuItem Durchstrahlungschematisch1{&Rnt1, "Durchstrahlungschematisch1", "Durchstrahlung (schematisch)"};
    lk::MenuItem Ultraschallprfung1{this, "Ultraschallprfung1", "&Ultraschallprüfung"};
    lk::MenuItem Allgemeines2{&Ultraschallprfung1, "Allgemeines2", "Allgemeines"};
    lk::MenuItem ImpulsEchoVerfahrenOhneFehler1{&Ultraschallprfung1, "ImpulsEchoVerfahrenOhneFehler1",
                                                "Impuls-Echo-Verfahren: Ohne Fehler"};
    lk::MenuItem ImpulsEchoVerfahrenOhneFehler2{&Ultraschallprfung1, "ImpulsEchoVerfahrenOhneFehler2",
                                                "Impuls-Echo-Verfahren: Mit Fehler"};
    lk::MenuItem AbfahreneinerPrfplatte1{&Ultraschallprfung1, "AbfahreneinerPrfplatte1", "Abfahren einer Prüfplatte"};
    lk::MenuItem Farbeindringverfahren1{this, "Farbeindringverfahren1", "&Farbeindringverfahren"};
    lk::MenuItem Allgemeines3{&Farbeindringverfahren1, "Allgemeines3", "Allgemeines"};
    lk::MenuItem Durchfhrung1{&Farbeindringverfahren1, "Durchfhrung1", "Durchführung"};
    lk::MenuItem Magnetpulverprfung1{this, "Magnetpulverprfung1", "&Magnetpulverprüfung"};
    lk::MenuItem Allgemeines4{&Magnetpulverprfung1, "Allgemeines4", "Allgemeines"};
    lk::MenuItem Durchfhrung2{&Magnetpulverprfung1, "Durchfhrung2", "Durchführung"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
    lk::Panel Panel1{this, "Panel1"};
    lk::StatusBar StatusBar1{this, "StatusBar1"};

    // Centre of the ring background in client pixels, fixed by the creation handler.
    int cx = 0;
    int cy = 0;

private:
    void FormCreate();
    void FormPaint();
};

} // namespace ndt
