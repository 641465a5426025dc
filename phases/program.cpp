// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "TFormInfo.h"
#include "TFormStart.h"
#include "binary/TFormAbZuTyp1.h"
#include "binary/TFormAbZuTyp2.h"
#include "binary/TFormAllZudia.h"
#include "binary/TFormEntZu.h"
#include "binary/TFormZuTyp1.h"
#include "binary/TFormZuTyp2.h"
#include "binary/TFormZuTyp3.h"
#include "binary/TFormZuTyp4.h"
#include "binary/TFormZuTyp5.h"
#include "binary/TFormZuTyp6.h"
#include "heattreatment/TFormDefWarm.h"
#include "heattreatment/TFormGlueh.h"
#include "heattreatment/TFormHaerten.h"
#include "heattreatment/TFormNormal.h"
#include "heattreatment/TFormVergueten.h"
#include "heattreatment/TFormVersch.h"
#include "heattreatment/TFormZTAZTU045.h"
#include "ironcarbon/TFormAllEKD.h"
#include "ironcarbon/TFormEKD06.h"
#include "ironcarbon/TFormEKD12.h"
#include "ironcarbon/TFormEKD30.h"
#include "ironcarbon/TFormEKDGesamt.h"
#include "ironcarbon/TFormEKDmetastabil.h"
#include "transformation/TFormAllZTAZTU.h"
#include "transformation/TFormZTAcon045.h"
#include "transformation/TFormZTAcon070.h"
#include "transformation/TFormZTAiso045.h"
#include "transformation/TFormZTUCon045.h"
#include "transformation/TFormZTUCon07.h"
#include "transformation/TFormZTUi045.h"
#include "transformation/TFormZTUi07.h"
#include "transformation/TFormZZAll.h"

#include "lessonkit/application.h"

namespace phases {

// Builds every window of the program: one CreateForm call for the start window, which the header
// says becomes the main window, then one CreateFormLater call per lesson window and the info
// window.
void CreateWindows(lk::Application& app)
{
    // The start window now, the others as soon as it is on the screen.
    app.CreateForm<TFormStart>();
    // The deferred windows are created in the order of these calls, which does not follow the
    // grouping of the includes above: TFormAllEKD and TFormEKD06 to TFormEKDmetastabil sit among
    // the binary windows. A window class also needs its header included above, and one left out of
    // this list is never created here.
    app.CreateFormLater<TFormAbZuTyp1>();
    app.CreateFormLater<TFormAbZuTyp2>();
    app.CreateFormLater<TFormAllEKD>();
    app.CreateFormLater<TFormAllZudia>();
    app.CreateFormLater<TFormAllZTAZTU>();
    app.CreateFormLater<TFormEKD06>();
    app.CreateFormLater<TFormEKD12>();
    app.CreateFormLater<TFormEKD30>();
    app.CreateFormLater<TFormEKDGesamt>();
    app.CreateFormLater<TFormEKDmetastabil>();
    app.CreateFormLater<TFormEntZu>();
    app.CreateFormLater<TFormZuTyp1>();
    app.CreateFormLater<TFormZuTyp2>();
    app.CreateFormLater<TFormZuTyp3>();
    app.CreateFormLater<TFormZuTyp4>();
    app.CreateFormLater<TFormZuTyp5>();
    app.CreateFormLater<TFormZuTyp6>();
    app.CreateFormLater<TFormZZAll>();
    // The heat-treatment and transformation windows are interleaved: TFormDefWarm comes before the
    // ZTA and ZTU windows, TFormZTAZTU045 after them, and the remaining heat-treatment windows
    // follow.
    app.CreateFormLater<TFormDefWarm>();
    app.CreateFormLater<TFormZTAcon045>();
    app.CreateFormLater<TFormZTAcon070>();
    app.CreateFormLater<TFormZTAiso045>();
    app.CreateFormLater<TFormZTUCon045>();
    app.CreateFormLater<TFormZTUCon07>();
    app.CreateFormLater<TFormZTUi045>();
    app.CreateFormLater<TFormZTUi07>();
    app.CreateFormLater<TFormZTAZTU045>();
    app.CreateFormLater<TFormGlueh>();
    app.CreateFormLater<TFormVersch>();
    app.CreateFormLater<TFormVergueten>();
    app.CreateFormLater<TFormNormal>();
    app.CreateFormLater<TFormHaerten>();
    app.CreateFormLater<TFormInfo>();
}

} // namespace phases
