#include "program.h"

#include "TFormFarbe1.h"
#include "TFormFarbe2.h"
#include "TFormInfo.h"
#include "TFormMagnet1.h"
#include "TFormMagnet2.h"
#include "TFormRoentgen1.h"
#include "TFormRoentgen2.h"
#include "TFormRoentgenA.h"
#include "TFormStart.h"
#include "TFormUS1.h"
#include "TFormUS2.h"
#include "TFormUS3.h"
#include "TFormUSa.h"
#include "TFormZFWP.h"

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
