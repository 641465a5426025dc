// SPDX-License-Identifier: GPL-3.0-or-later
// Overview window "Inhaltsübersicht": a table of the four test methods with
// their standards and the material properties they yield, and the menu that
// opens every lesson of the program.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

// Its members are a menu tree and one paint box; C++ builds them in the order they are declared
// here, before the constructor body runs.
class TFormUeber : public lk::Form {
public:
    TFormUeber();

    // Ende1 and ESC1 hang directly on the form, beside the four test groups.
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    // Each group item is declared before the items that pass its address as their parent, so it is
    // already constructed when they attach; moving a child above its group would hand it an
    // unbuilt object.
    lk::MenuItem Hrteprfung1{this, "Hrteprfung1", "&Härteprüfung"};
    // The hardness group starts with the schematic tester, followed by one item per method in the
    // order Brinell, Vickers, Rockwell.
    lk::MenuItem Hrteprfgertschematisch1{&Hrteprfung1, "Hrteprfgertschematisch1", "&Härteprüfmaschine (schematisch)"};
    lk::MenuItem HrtemessungnachBrinell1{&Hrteprfung1, "HrtemessungnachBrinell1", "Härtemessung nach Brinell"};
    lk::MenuItem HrtemessungnachVickers1{&Hrteprfung1, "HrtemessungnachVickers1", "Härtemessung nach Vickers"};
    lk::MenuItem HrtemessungnachRockwell1{&Hrteprfung1, "HrtemessungnachRockwell1", "Härtemessung nach Rockwell"};
    // The notched-bar impact group has two entries: the pendulum hammer and the AvT curve.
    lk::MenuItem Kerbschlagbiegeversuch1{this, "Kerbschlagbiegeversuch1", "&Kerbschlagbiegeversuch"};
    lk::MenuItem Kerbschlaghammer1{&Kerbschlagbiegeversuch1, "Kerbschlaghammer1", "Kerbschlaghammer"};
    lk::MenuItem AvTKurve1{&Kerbschlagbiegeversuch1, "AvTKurve1", "AvT-Kurve"};
    lk::MenuItem Zugversuch1{this, "Zugversuch1", "&Zugversuch"};
    lk::MenuItem Zugprfmaschine1{&Zugversuch1, "Zugprfmaschine1", "Zugprüfmaschine"};
    lk::MenuItem SpannungsDehnungsKurve1{&Zugversuch1, "SpannungsDehnungsKurve1", "Spannungs-Dehnungs-Kurve"};
    lk::MenuItem StahlimZugversuch1{&Zugversuch1, "StahlimZugversuch1", "Stahl im Zugversuch"};
    // The fatigue group is the largest, with nine entries running from the introduction to
    // recording a Woehler curve.
    lk::MenuItem Dauerschwingversuch1{this, "Dauerschwingversuch1", "&Dauerschwingversuch"};
    lk::MenuItem Einleitung1{&Dauerschwingversuch1, "Einleitung1", "Einleitung"};
    lk::MenuItem Belastungsflle1{&Dauerschwingversuch1, "Belastungsflle1", "Belastungsfälle"};
    lk::MenuItem Wechselbiegemaschine1{&Dauerschwingversuch1, "Wechselbiegemaschine1", "Wechselbiegemaschine"};
    lk::MenuItem EinflussaufdieDauerfestigkeit1{&Dauerschwingversuch1, "EinflussaufdieDauerfestigkeit1",
                                                "Einfluss auf die Dauerfestigkeit"};
    lk::MenuItem EinflussdesKristallgitters1{&Dauerschwingversuch1, "EinflussdesKristallgitters1",
                                             "Einfluss des Kristallgitters"};
    lk::MenuItem EinflussdesUmgebungsmediums1{&Dauerschwingversuch1, "EinflussdesUmgebungsmediums1",
                                              "Einfluss des Umgebungsmediums"};
    lk::MenuItem EinflussvonSpannungen1{&Dauerschwingversuch1, "EinflussvonSpannungen1", "Einfluss von Spannungen"};
    lk::MenuItem Dauerbruchflche1{&Dauerschwingversuch1, "Dauerbruchflche1", "Dauerbruchfläche"};
    lk::MenuItem AufnahmeeinerWoehlerkurve1{&Dauerschwingversuch1, "AufnahmeeinerWoehlerkurve1",
                                            "Aufnahme einer Woehlerkurve"};
    // The single drawing surface, filled by PaintBoxhauptPaint with the table of test methods.
    lk::PaintBox PaintBoxhaupt{this, "PaintBoxhaupt"};

private:
    void FormCreate();
    void PaintBoxhauptPaint();
};

} // namespace mechanical
