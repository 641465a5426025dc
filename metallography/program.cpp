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

// Only the start window is created at once, and it becomes the main window, so another form placed
// in this first CreateForm call would take that role. Every other window is queued with
// CreateFormLater in the order listed. A new window needs its header included above and one
// CreateFormLater call in this list.
void CreateWindows(lk::Application& app)
{
    // The start window now, the others as soon as it is on the screen.
    app.CreateForm<TFormHaupt>();
    // TFormMetallo comes first, then the four windows from the macroscopy directory.
    app.CreateFormLater<TFormMetallo>();
    app.CreateFormLater<TFormMakroEin>();
    app.CreateFormLater<TFormMakroAuf>();
    app.CreateFormLater<TFormMakroSt1>();
    app.CreateFormLater<TFormMakroCr1>();
    // These are the six windows from the light microscopy directory.
    app.CreateFormLater<TFormLMEin2>();
    app.CreateFormLater<TFormLMEin>();
    app.CreateFormLater<TFormEWellenl>();
    app.CreateFormLater<TFormLMSchema>();
    app.CreateFormLater<TFormLM45C1>();
    app.CreateFormLater<TFormLMCrNi1>();
    // These are the six windows from the microanalysis directory, with the two X-ray lessons
    // first.
    app.CreateFormLater<TFormXRay1>();
    app.CreateFormLater<TFormXRay2>();
    app.CreateFormLater<TFormEDXWEg>();
    app.CreateFormLater<TFormREMEDXEin>();
    app.CreateFormLater<TFormREMEDX>();
    app.CreateFormLater<TFormREMEDXGraphit>();
    // These are the nine windows from the sem directory.
    app.CreateFormLater<TFormREMBSEEin>();
    app.CreateFormLater<TFormREMSEEin>();
    app.CreateFormLater<TFormREMEin>();
    app.CreateFormLater<TFormREMWechsel>();
    app.CreateFormLater<TFormREMRaster>();
    app.CreateFormLater<TFormREMBSE>();
    app.CreateFormLater<TFormREMSE>();
    app.CreateFormLater<TFormREMAvT>();
    app.CreateFormLater<TFormREMCrNi1>();
    // TFormInfo is queued last, after every lesson window.
    app.CreateFormLater<TFormInfo>();
}

} // namespace metallography
