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

// Only TFormStart goes through CreateForm, so it is created at once and becomes the main window;
// each window after it is queued with CreateFormLater instead.
void CreateWindows(lk::Application& app)
{
    // The start window now, the others as soon as it is on the screen.
    app.CreateForm<TFormStart>();
    // The queued windows are created in the order of these calls: TFormUeber first, then the
    // hardness, impact, tensile and fatigue lessons, TFormInfo last. A new lesson needs its header
    // included above and a call placed here.
    app.CreateFormLater<TFormUeber>();
    app.CreateFormLater<TFormHaerte>();
    app.CreateFormLater<TFormBrinell>();
    app.CreateFormLater<TFormVickers>();
    app.CreateFormLater<TFormRockwell>();
    app.CreateFormLater<TFormAvT>();
    // TFormKerbHa is queued like the rest, so its timer and paint boxes do not exist before the
    // start window is on the screen.
    app.CreateFormLater<TFormKerbHa>();
    app.CreateFormLater<TFormZUgMa>();
    app.CreateFormLater<TFormZUgAnniHoch>();
    app.CreateFormLater<TFormZug>();
    app.CreateFormLater<TFormDauerbild>();
    app.CreateFormLater<TFormDauerText>();
    app.CreateFormLater<TFormDauer1>();
    app.CreateFormLater<TFormDauer2>();
    app.CreateFormLater<TFormDauer3>();
    app.CreateFormLater<TFormDauer4>();
    app.CreateFormLater<TFormDauerEinfluss>();
    app.CreateFormLater<TFormDauerWBM>();
    app.CreateFormLater<TFormDauerWoehler>();
    app.CreateFormLater<TFormInfo>();
}

} // namespace mechanical
