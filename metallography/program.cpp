// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "TFormHaupt.h"
#include "TFormInfo.h"
#include "TFormMetallo.h"
#include "lightmicroscopy/TFormEWellenl.h"
#include "lightmicroscopy/TFormLM45C1.h"
#include "lightmicroscopy/TFormLMCrNi1.h"
#include "lightmicroscopy/TFormLMEin.h"
#include "lightmicroscopy/TFormLMEin2.h"
#include "lightmicroscopy/TFormLMSchema.h"
#include "macroscopy/TFormMakroAuf.h"
#include "macroscopy/TFormMakroCr1.h"
#include "macroscopy/TFormMakroEin.h"
#include "macroscopy/TFormMakroSt1.h"
#include "microanalysis/TFormEDXWEg.h"
#include "microanalysis/TFormREMEDX.h"
#include "microanalysis/TFormREMEDXEin.h"
#include "microanalysis/TFormREMEDXGraphit.h"
#include "microanalysis/TFormXRay1.h"
#include "microanalysis/TFormXRay2.h"
#include "sem/TFormREMAvT.h"
#include "sem/TFormREMBSE.h"
#include "sem/TFormREMBSEEin.h"
#include "sem/TFormREMCrNi1.h"
#include "sem/TFormREMEin.h"
#include "sem/TFormREMRaster.h"
#include "sem/TFormREMSE.h"
#include "sem/TFormREMSEEin.h"
#include "sem/TFormREMWechsel.h"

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
