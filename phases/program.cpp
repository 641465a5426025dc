#include "program.h"

#include "TFormAbZuTyp1.h"
#include "TFormAbZuTyp2.h"
#include "TFormAllEKD.h"
#include "TFormAllZTAZTU.h"
#include "TFormAllZudia.h"
#include "TFormDefWarm.h"
#include "TFormEKD06.h"
#include "TFormEKD12.h"
#include "TFormEKD30.h"
#include "TFormEKDGesamt.h"
#include "TFormEKDmetastabil.h"
#include "TFormEntZu.h"
#include "TFormGlueh.h"
#include "TFormHaerten.h"
#include "TFormInfo.h"
#include "TFormNormal.h"
#include "TFormStart.h"
#include "TFormVergueten.h"
#include "TFormVersch.h"
#include "TFormZTAZTU045.h"
#include "TFormZTAcon045.h"
#include "TFormZTAcon070.h"
#include "TFormZTAiso045.h"
#include "TFormZTUCon045.h"
#include "TFormZTUCon07.h"
#include "TFormZTUi045.h"
#include "TFormZTUi07.h"
#include "TFormZZAll.h"
#include "TFormZuTyp1.h"
#include "TFormZuTyp2.h"
#include "TFormZuTyp3.h"
#include "TFormZuTyp4.h"
#include "TFormZuTyp5.h"
#include "TFormZuTyp6.h"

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
