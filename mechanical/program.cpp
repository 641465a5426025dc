// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "TFormInfo.h"
#include "TFormStart.h"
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
#include "tensile/TFormZUgAnniHoch.h"
#include "tensile/TFormZUgMa.h"
#include "tensile/TFormZug.h"

#include "lessonkit/application.h"

namespace mechanical {

void CreateWindows(lk::Application& app)
{
    app.CreateForm<TFormStart>();
    app.CreateForm<TFormUeber>();
    app.CreateForm<TFormHaerte>();
    app.CreateForm<TFormBrinell>();
    app.CreateForm<TFormVickers>();
    app.CreateForm<TFormRockwell>();
    app.CreateForm<TFormAvT>();
    app.CreateForm<TFormKerbHa>();
    app.CreateForm<TFormZUgMa>();
    app.CreateForm<TFormZUgAnniHoch>();
    app.CreateForm<TFormZug>();
    app.CreateForm<TFormDauerbild>();
    app.CreateForm<TFormDauerText>();
    app.CreateForm<TFormDauer1>();
    app.CreateForm<TFormDauer2>();
    app.CreateForm<TFormDauer3>();
    app.CreateForm<TFormDauer4>();
    app.CreateForm<TFormDauerEinfluss>();
    app.CreateForm<TFormDauerWBM>();
    app.CreateForm<TFormDauerWoehler>();
    app.CreateForm<TFormInfo>();
}

} // namespace mechanical
