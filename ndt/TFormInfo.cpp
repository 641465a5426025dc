#include "TFormInfo.h"

namespace ndt {

TFormInfo::TFormInfo() : lk::Form("TFormInfo")
{
    OnCreate = [this] {
        SetCaption("Information");
        SetColor(lk::hex(0x00AA00));
        SizeCentred(710, 400);
    };
}

} // namespace ndt
