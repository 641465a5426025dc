#include "program.h"

#include "TFormAvT.h"
#include "TFormBrinell.h"
#include "TFormDauer1.h"
#include "TFormDauer2.h"
#include "TFormDauer3.h"
#include "TFormDauer4.h"
#include "TFormDauerEinfluss.h"
#include "TFormDauerText.h"
#include "TFormDauerWBM.h"
#include "TFormDauerWoehler.h"
#include "TFormDauerbild.h"
#include "TFormHaerte.h"
#include "TFormInfo.h"
#include "TFormKerbHa.h"
#include "TFormRockwell.h"
#include "TFormStart.h"
#include "TFormUeber.h"
#include "TFormVickers.h"
#include "TFormZUgAnniHoch.h"
#include "TFormZUgMa.h"
#include "TFormZug.h"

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
