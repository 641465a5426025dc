// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "TFormInfo.h"
#include "TFormStart.h"
#include "introduction/TFormZFWP.h"
#include "magnetic/TFormMagnet1.h"
#include "magnetic/TFormMagnet2.h"
#include "penetrant/TFormFarbe1.h"
#include "penetrant/TFormFarbe2.h"
#include "radiography/TFormRoentgen1.h"
#include "radiography/TFormRoentgen2.h"
#include "radiography/TFormRoentgenA.h"
#include "ultrasonic/TFormUS1.h"
#include "ultrasonic/TFormUS2.h"
#include "ultrasonic/TFormUS3.h"
#include "ultrasonic/TFormUSa.h"

#include "lessonkit/application.h"

namespace ndt {

// Windows are created in this list's order. A new lesson window needs its header included above
// and a CreateFormLater line here.
void CreateWindows(lk::Application& app)
{
    // The start window now, the others as soon as it is on the screen.
    app.CreateForm<TFormStart>();
    app.CreateFormLater<TFormZFWP>();
    app.CreateFormLater<TFormRoentgenA>();
    app.CreateFormLater<TFormRoentgen2>();
    app.CreateFormLater<TFormRoentgen1>();
    app.CreateFormLater<TFormUSa>();
    app.CreateFormLater<TFormUS1>();
    app.CreateFormLater<TFormUS2>();
    app.CreateFormLater<TFormUS3>();
    app.CreateFormLater<TFormFarbe1>();
    // The dye-penetrant procedure window, built on ProcedureWindow; it is queued like the others
    // and not created at once.
    app.CreateFormLater<TFormFarbe2>();
    app.CreateFormLater<TFormMagnet1>();
    app.CreateFormLater<TFormMagnet2>();
    app.CreateFormLater<TFormInfo>();
}

} // namespace ndt
