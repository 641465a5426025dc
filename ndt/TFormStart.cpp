#include "TFormStart.h"

#include "TFormInfo.h"
#include "TFormZFWP.h"

namespace ndt {

TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] {
        SetCaption("Zerstörungsfreie Werkstoffprüfung");
        SetColor(lk::clBlack);
        SizeUncappedFullScreen();
        SetWindowState(lk::wsMaximized);
    };
    Einleitung1.OnClick = [] { lk::Application::Current()->Get<TFormZFWP>().ShowModal(); };
    Info1.OnClick = [] { lk::Application::Current()->Get<TFormInfo>().ShowModal(); };
}

} // namespace ndt
