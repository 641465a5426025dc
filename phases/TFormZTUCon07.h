// Lesson window "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild" for an
// unalloyed steel with 0.70 % carbon, nearly eutectoid: the steel corner of the
// iron-carbon diagram beside the continuous-cooling ZTU diagram. Six commands
// trace a cooling curve each through the ZTU diagram (near-equilibrium and
// five constant rates from 0.04 to 600 °C/s); dots mark where the curve
// crosses the transformation lines. A table lists the resulting fractions of
// ferrite, pearlite, bainite and martensite and the hardness.
#pragma once

#include "ztucon.h"

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormZTUCon07 : public lk::Form {
public:
    TFormZTUCon07();

    lk::MenuItem Datei1{this, "Datei1", "&Datei"};
    lk::MenuItem Text{&Datei1, "Text", "Text ja/nein"};
    lk::MenuItem TabelleGefgebestandteilejanein1{&Datei1, "TabelleGefgebestandteilejanein1",
                                                 "Tabelle Gefügebestandteile ja/nein"};
    lk::MenuItem Ende1{&Datei1, "Ende1", "&Ende"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem VGleich{this, "VGleich", "&Gleichgewicht"};
    lk::MenuItem V004{this, "V004", "V=0.0&4 °C/s"};
    lk::MenuItem V5{this, "V5", "V=&5°C/s"};
    lk::MenuItem V40{this, "V40", "V=40°C/s"};
    lk::MenuItem V60{this, "V60", "V=60°C/s"};
    lk::MenuItem V600{this, "V600", "V=600°C/s"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Memo MemoT{this, "MemoT"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    lk::Timer TimerGleich{this, "TimerGleich", 50};
    lk::Timer Timer004{this, "Timer004", 50};
    lk::Timer Timer5{this, "Timer5", 50};
    lk::Timer Timer40{this, "Timer40", 50};
    lk::Timer Timer60{this, "Timer60", 50};
    lk::Timer Timer600{this, "Timer600", 50};

    // The curve point that all six curves share (overlay pixels).
    struct Steps {
        int CurveX;
        float CurveY;
    };
    static Steps StepState();

private:
    void FormCreate();
    void FormPaint();
    void FormClose();
    void PaintBoxHauptPaint();
    void PaintBoxLogPaint();
    void TextClick();
    void TabelleGefgebestandteilejanein1Click();
    void VGleichClick();
    void V004Click();
    void V5Click();
    void V40Click();
    void V60Click();
    void V600Click();
    void LschenNeu1Click();
    void TimerGleichTimer();
    void Timer004Timer();
    void Timer5Timer();
    void Timer40Timer();
    void Timer60Timer();
    void Timer600Timer();

    void StartCurve(int i);
    void RateTick(int i);

    ztucon::CurveCommands Curves{{&VGleich, &V004, &V5, &V40, &V60, &V600},
                                 {&TimerGleich, &Timer004, &Timer5, &Timer40, &Timer60, &Timer600}};
};

} // namespace phases
