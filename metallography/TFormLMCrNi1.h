// Lesson window "Austenitischer Chrom-Nickel-Stahl": a picture page with two light micrographs of an
// austenitic chromium-nickel steel beside their caption text. So far the window itself: caption,
// colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormLMCrNi1 : public lk::LessonWindow {
public:
    TFormLMCrNi1() : LessonWindow("TFormLMCrNi1", Lesson("Austenitischer Chrom-Nickel-Stahl")) {}
};

} // namespace metallography
