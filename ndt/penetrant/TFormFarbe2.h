// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Durchführung des Farbeindringverfahrens": the dye penetrant
// test in four scenes chosen one after another from the menu. A cleaned
// workpiece with three surface cracks; a red penetrant applied, which creeps
// into the cracks; the surface washed and covered with a white developer; and
// finally the penetrant drawn out of the cracks, showing as red indications in
// the developer above them.
#pragma once

#include "../procedurewindow.h"

namespace ndt {

class TFormFarbe2 : public ProcedureWindow {
public:
    TFormFarbe2();

    // The scenes (Step.Stage): 1 cleaned workpiece, 2 penetrant, 3 developer,
    // 4 indications.
    lk::MenuItem Eindringmittel1{this, "Eindringmittel1", "&Auftragung des Eindringmittels"};
    lk::MenuItem AuftragungdesEntwicklers1{this, "AuftragungdesEntwicklers1", "Auftragung des &Entwicklers"};
    lk::MenuItem NachdemEntwickeln1{this, "NachdemEntwickeln1", "Nach &dem Entwickeln"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};

private:
    void FormClose();
    void PaintBoxHauptPaint();
    void Eindringmittel1Click();
    void AuftragungdesEntwicklers1Click();
    void NachdemEntwickeln1Click();
    void NeuZeichnen1Click();
    void BackToStart();
};

} // namespace ndt
