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

void CreateWindows(lk::Application& app)
{
    app.CreateForm<TFormStart>();
    app.CreateForm<TFormAbZuTyp1>();
    app.CreateForm<TFormAbZuTyp2>();
    app.CreateForm<TFormAllEKD>();
    app.CreateForm<TFormAllZudia>();
    app.CreateForm<TFormAllZTAZTU>();
    app.CreateForm<TFormEKD06>();
    app.CreateForm<TFormEKD12>();
    app.CreateForm<TFormEKD30>();
    app.CreateForm<TFormEKDGesamt>();
    app.CreateForm<TFormEKDmetastabil>();
    app.CreateForm<TFormEntZu>();
    app.CreateForm<TFormZuTyp1>();
    app.CreateForm<TFormZuTyp2>();
    app.CreateForm<TFormZuTyp3>();
    app.CreateForm<TFormZuTyp4>();
    app.CreateForm<TFormZuTyp5>();
    app.CreateForm<TFormZuTyp6>();
    app.CreateForm<TFormZZAll>();
    app.CreateForm<TFormDefWarm>();
    app.CreateForm<TFormZTAcon045>();
    app.CreateForm<TFormZTAcon070>();
    app.CreateForm<TFormZTAiso045>();
    app.CreateForm<TFormZTUCon045>();
    app.CreateForm<TFormZTUCon07>();
    app.CreateForm<TFormZTUi045>();
    app.CreateForm<TFormZTUi07>();
    app.CreateForm<TFormZTAZTU045>();
    app.CreateForm<TFormGlueh>();
    app.CreateForm<TFormVersch>();
    app.CreateForm<TFormVergueten>();
    app.CreateForm<TFormNormal>();
    app.CreateForm<TFormHaerten>();
    app.CreateForm<TFormInfo>();
}

} // namespace phases
