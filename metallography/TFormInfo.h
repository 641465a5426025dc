// SPDX-License-Identifier: GPL-3.0-or-later
// The info window of lesson_metallography: supported screen settings and credits.
#pragma once

#include "lessonkit/infoform.h"

namespace metallography {

class TFormInfo : public lk::InfoForm {
public:
    TFormInfo();
};

} // namespace metallography
