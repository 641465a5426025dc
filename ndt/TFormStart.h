#pragma once

#include "lessonkit/lessonkit.h"

namespace ndt {

class TFormStart : public lk::Form {
public:
    TFormStart();
    lk::CloseMenuItem Programmbeenden1{this, "Programmbeenden1", "&Programm beenden"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Einleitung1{this, "Einleitung1", "&Einleitung"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
    lk::StatusBar StatusBar1{this, "StatusBar1"};
};

} // namespace ndt
