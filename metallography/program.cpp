#include "program.h"

#include "TFormEDXWEg.h"
#include "TFormEWellenl.h"
#include "TFormHaupt.h"
#include "TFormInfo.h"
#include "TFormLM45C1.h"
#include "TFormLMCrNi1.h"
#include "TFormLMEin.h"
#include "TFormLMEin2.h"
#include "TFormLMSchema.h"
#include "TFormMakroAuf.h"
#include "TFormMakroCr1.h"
#include "TFormMakroEin.h"
#include "TFormMakroSt1.h"
#include "TFormMetallo.h"
#include "TFormREMAvT.h"
#include "TFormREMBSE.h"
#include "TFormREMBSEEin.h"
#include "TFormREMCrNi1.h"
#include "TFormREMEDX.h"
#include "TFormREMEDXEin.h"
#include "TFormREMEDXGraphit.h"
#include "TFormREMEin.h"
#include "TFormREMRaster.h"
#include "TFormREMSE.h"
#include "TFormREMSEEin.h"
#include "TFormREMWechsel.h"
#include "TFormXRay1.h"
#include "TFormXRay2.h"

#include "lessonkit/application.h"

namespace metallography {

void CreateWindows(lk::Application& app)
{
    app.CreateForm<TFormHaupt>();
    app.CreateForm<TFormMetallo>();
    app.CreateForm<TFormMakroEin>();
    app.CreateForm<TFormMakroAuf>();
    app.CreateForm<TFormMakroSt1>();
    app.CreateForm<TFormMakroCr1>();
    app.CreateForm<TFormLMEin2>();
    app.CreateForm<TFormLMEin>();
    app.CreateForm<TFormEWellenl>();
    app.CreateForm<TFormLMSchema>();
    app.CreateForm<TFormLM45C1>();
    app.CreateForm<TFormLMCrNi1>();
    app.CreateForm<TFormXRay1>();
    app.CreateForm<TFormXRay2>();
    app.CreateForm<TFormEDXWEg>();
    app.CreateForm<TFormREMEDXEin>();
    app.CreateForm<TFormREMEDX>();
    app.CreateForm<TFormREMEDXGraphit>();
    app.CreateForm<TFormREMBSEEin>();
    app.CreateForm<TFormREMSEEin>();
    app.CreateForm<TFormREMEin>();
    app.CreateForm<TFormREMWechsel>();
    app.CreateForm<TFormREMRaster>();
    app.CreateForm<TFormREMBSE>();
    app.CreateForm<TFormREMSE>();
    app.CreateForm<TFormREMAvT>();
    app.CreateForm<TFormREMCrNi1>();
    app.CreateForm<TFormInfo>();
}

} // namespace metallography
