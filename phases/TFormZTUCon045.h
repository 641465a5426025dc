// Lesson window "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild" for an
// unalloyed steel with 0.45 % carbon: the steel corner of the iron-carbon
// diagram beside the continuous-cooling ZTU diagram. Six commands trace a
// cooling curve each through the ZTU diagram (near-equilibrium and five
// constant rates from 0.04 to 600 °C/s); dots mark where the curve crosses the
// transformation lines. The slowest rate ends with a micrograph of the
// normalised structure, the fastest with one of martensite. A table lists the
// resulting fractions of ferrite, pearlite, bainite and martensite and the
// hardness. The window opens maximised.
#pragma once

#include "ztucon.h"

#include "lessonkit/lessonkit.h"

namespace phases {

class TFormZTUCon045 : public lk::Form {
public:
    TFormZTUCon045();

    lk::MenuItem Datei1{this, "Datei1", "&Datei"};
    lk::MenuItem Text{&Datei1, "Text", "Text ja/nein"};
    lk::MenuItem TabelleGefgebestandteilejanein1{&Datei1, "TabelleGefgebestandteilejanein1",
                                                 "Tabelle Gefügebestandteile ja/nein"};
    lk::MenuItem Ende1{&Datei1, "Ende1", "&Ende"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem VGleich{this, "VGleich", "&Gleichgewicht"};
    lk::MenuItem V004{this, "V004", "V=0.0&4 °C/s"};
    lk::MenuItem V06{this, "V06", "V=&0.6°C/s"};
    lk::MenuItem V15{this, "V15", "V=15°C/s"};
    lk::MenuItem V60{this, "V60", "V=60°C/s"};
    lk::MenuItem V600{this, "V600", "V=600°C/s"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Memo MemoT{this, "MemoT"};
    lk::Image ImageMart{this, "ImageMart"};
    lk::Image ImageNorm{this, "ImageNorm"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    lk::Timer TimerGleich{this, "TimerGleich", 50};
    lk::Timer Timer004{this, "Timer004", 50};
    lk::Timer Timer06{this, "Timer06", 50};
    lk::Timer Timer20{this, "Timer20", 50};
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
    void V06Click();
    void V15Click();
    void V60Click();
    void V600Click();
    void LschenNeu1Click();
    void ImageMartClick();
    void ImageNormClick();
    void TimerGleichTimer();
    void Timer004Timer();
    void Timer06Timer();
    void Timer20Timer();
    void Timer60Timer();
    void Timer600Timer();

    void StartCurve(int i);
    bool RateTick(int i);

    ztucon::CurveCommands Curves{{&VGleich, &V004, &V06, &V15, &V60, &V600},
                                 {&TimerGleich, &Timer004, &Timer06, &Timer20, &Timer60, &Timer600}};
};

} // namespace phases
