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

void CreateWindows(lk::Application& app)
{
    app.CreateForm<TFormStart>();
    app.CreateForm<TFormZFWP>();
    app.CreateForm<TFormRoentgenA>();
    app.CreateForm<TFormRoentgen2>();
    app.CreateForm<TFormRoentgen1>();
    app.CreateForm<TFormUSa>();
    app.CreateForm<TFormUS1>();
    app.CreateForm<TFormUS2>();
    app.CreateForm<TFormUS3>();
    app.CreateForm<TFormFarbe1>();
    app.CreateForm<TFormFarbe2>();
    app.CreateForm<TFormMagnet1>();
    app.CreateForm<TFormMagnet2>();
    app.CreateForm<TFormInfo>();
}

} // namespace ndt
