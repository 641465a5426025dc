/*
 * The info window's form with its close and Esc menu items and status bar.
 */
#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormInfo : public lk::Form {
public:
    TFormInfo();
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBar1{this, "StatusBar1"};
};

} // namespace ndt
