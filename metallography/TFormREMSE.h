// Lesson window "Sekundärelektronendetektor (schematisch)": a secondary electron detector collecting
// the electrons that the sweeping primary beam sets free from a rough fracture surface. So far the
// window itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMSE : public lk::LessonWindow {
public:
    TFormREMSE() : LessonWindow("TFormREMSE", Lesson("Sekundärelektronendetektor (schematisch)", lk::clYellow)) {}
};

} // namespace metallography
