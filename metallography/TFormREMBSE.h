// Lesson window "Rückstreuelektronendetektor (schematisch)": a ring detector above a polished section,
// collecting the electrons that the sweeping primary beam backscatters (material contrast). So far the
// window itself: caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMBSE : public lk::LessonWindow {
public:
    TFormREMBSE() : LessonWindow("TFormREMBSE", Lesson("Rückstreuelektronendetektor (schematisch)", lk::clYellow)) {}
};

} // namespace metallography
