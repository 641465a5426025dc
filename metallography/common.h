// What the windows of lesson_metallography share.
#pragma once

#include "lessonkit/types.h"

namespace metallography {

// The program's violet: start, overview and info windows and most lesson pages.
constexpr lk::Color clMetallo = lk::hex(0x5702E3);

} // namespace metallography
